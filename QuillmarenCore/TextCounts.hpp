#pragma once

#include <QStringView>

// How much a free text holds, as the quick note's footer counts it. White space means every
// character with the Unicode White_Space property: spaces of every width, tabs, line and
// paragraph breaks.
namespace TextCounts {

// Maximal runs of characters that are not white space.
qsizetype words(QStringView text);

// User-perceived characters (extended grapheme clusters), white space and line breaks included.
qsizetype characters(QStringView text);

// Nothing but white space and line breaks (or nothing at all).
bool isBlank(QStringView text);

} // namespace TextCounts
