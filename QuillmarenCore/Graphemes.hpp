#pragma once

#include <QString>
#include <QStringView>

// User-perceived characters (extended grapheme clusters) of a text, found with ICU's character
// break iterator. The iterator walks the text lazily, so asking for the first few characters of a
// huge text costs only those characters.
namespace Graphemes {

// The number of UTF-16 code units that the first `count` characters of the text take; the whole
// length when the text has no more than `count` characters.
qsizetype prefixLength(QStringView text, qsizetype count);

// The number of UTF-16 code units that the last `count` characters of the text take; the whole
// length when the text has no more than `count` characters.
qsizetype suffixLength(QStringView text, qsizetype count);

// The number of characters of the text, counting no further than `limit`: a text with more
// characters answers `limit`.
qsizetype count(QStringView text, qsizetype limit);

} // namespace Graphemes
