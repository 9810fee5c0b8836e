#include "TextCounts.hpp"

#include "Graphemes.hpp"

#include <limits>

#include <unicode/uchar.h>

namespace TextCounts {
namespace {
// Calls `visit` with whether each code point is white space, until it returns false; a lone
// surrogate counts as a character of its own.
template <typename Visit>
void eachCodePoint(QStringView text, Visit visit)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        char32_t codePoint = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (!visit(u_isUWhiteSpace(static_cast<UChar32>(codePoint)) != 0))
            return;
    }
}
} // namespace

qsizetype words(QStringView text)
{
    qsizetype count = 0;
    bool inWord = false;
    eachCodePoint(text, [&](bool space) {
        if (!space && !inWord)
            ++count;
        inWord = !space;
        return true;
    });
    return count;
}

qsizetype characters(QStringView text)
{
    return Graphemes::count(text, std::numeric_limits<qsizetype>::max());
}

bool isBlank(QStringView text)
{
    bool blank = true;
    eachCodePoint(text, [&](bool space) {
        blank = space;
        return blank;
    });
    return blank;
}

} // namespace TextCounts
