#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The content identity of a clip: SHA-256 as 64 lower-case hex digits. De-duplication and
// pinning in the clipboard history rest on it.
namespace ClipboardHash {

// The UTF-8 bytes of the text exactly as given.
QString of(const QString& text);
// The paths joined with single line feeds; one path hashes like its text, none like "".
QString of(const QStringList& filePaths);
// The bytes as given (an image clip's PNG data).
QString of(const QByteArray& data);

} // namespace ClipboardHash
