#pragma once

#include "ChildProcess.hpp"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The X clipboard as another program uses it, through xclip, for x11 tests. The test's event loop
// keeps running while xclip works, so the test's own process can serve the clipboard meanwhile.
namespace XClip {

// Puts `input` (or what `arguments` name, e.g. {"-t", "image/png", "-i", path}) on the clipboard;
// true once xclip has taken it (xclip then keeps serving it in the background).
inline bool copy(const QStringList& arguments, const QByteArray& input = {})
{
    ChildProcess copying(QStringLiteral("xclip"), QStringList{"-selection", "clipboard"} + arguments, input);
    return copying.waitForFinished();
}

// What another program pastes from the clipboard now, as `type` (xclip's own choice when empty).
inline QByteArray paste(const QString& type = {})
{
    QStringList arguments{"-selection", "clipboard", "-o"};
    if (!type.isEmpty())
        arguments << QStringLiteral("-t") << type;
    ChildProcess pasting(QStringLiteral("xclip"), arguments);
    return pasting.waitForFinished() ? pasting.output() : QByteArray();
}

} // namespace XClip
