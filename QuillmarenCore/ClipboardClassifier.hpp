#pragma once

#include "ClipboardItem.hpp"

#include <QSet>
#include <QString>

// Whether copied text is plain text or one web address.
namespace ClipboardClassifier {

// The schemes a link may have: "http" and "https".
const QSet<QString>& linkSchemes();

// `link` for a text that, trimmed of white space, is one http or https address with a host and no
// white space inside; `text` for everything else.
ClipboardItem::Kind kind(const QString& forText);

} // namespace ClipboardClassifier
