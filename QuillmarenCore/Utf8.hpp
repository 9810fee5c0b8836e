#pragma once

#include <QByteArrayView>
#include <QString>

// UTF-8 bytes as the text they hold, every character of it. Qt's own conversions take a byte-order
// mark at the start for a marker and drop it; in a stored or copied text it is a character like any
// other (a name or a text that begins with U+FEFF), and dropping it would change the text on its way
// back: a shelf item's name no longer named its file. Bytes that are no UTF-8 become U+FFFD.
namespace Utf8 {

QString text(QByteArrayView bytes);

} // namespace Utf8
