#include "Graphemes.hpp"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <memory>

namespace Graphemes {
namespace {

// One character break iterator per thread, positioned over the given text for the life of a call.
// ICU iterators are cheap to reuse and expensive to create; they are not shareable across threads.
class Cursor {
public:
    explicit Cursor(QStringView text)
    {
        UErrorCode status = U_ZERO_ERROR;
        m_iterator = iterator();
        if (!m_iterator)
            return;
        utext_openUChars(&m_text, reinterpret_cast<const UChar*>(text.utf16()), text.size(), &status);
        if (U_SUCCESS(status))
            m_iterator->setText(&m_text, status);
        if (U_FAILURE(status))
            m_iterator = nullptr;
    }
    ~Cursor() { utext_close(&m_text); }
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // Null when ICU could not provide an iterator; callers then count code points instead.
    icu::BreakIterator* get() const { return m_iterator; }

private:
    static icu::BreakIterator* iterator()
    {
        thread_local std::unique_ptr<icu::BreakIterator> shared = [] {
            UErrorCode status = U_ZERO_ERROR;
            std::unique_ptr<icu::BreakIterator> created(
                icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
            if (U_FAILURE(status))
                created.reset();
            return created;
        }();
        return shared.get();
    }

    icu::BreakIterator* m_iterator = nullptr;
    UText m_text = UTEXT_INITIALIZER;
};

// Fallback without ICU's iterator: code points (never splitting a surrogate pair).
qsizetype codePointPrefix(QStringView text, qsizetype count)
{
    qsizetype position = 0;
    for (qsizetype seen = 0; seen < count && position < text.size(); ++seen) {
        const bool pair = text[position].isHighSurrogate() && position + 1 < text.size()
                          && text[position + 1].isLowSurrogate();
        position += pair ? 2 : 1;
    }
    return position;
}

} // namespace

qsizetype prefixLength(QStringView text, qsizetype count)
{
    // A character is at least one code unit: a short text is whole.
    if (text.size() <= count)
        return text.size();
    if (count <= 0)
        return 0;

    // Plain ASCII needs no break iterator: every character stands alone except CR LF, which is
    // one. Most texts are ASCII through and through, and the iterator is slow per character.
    qsizetype position = 0;
    qsizetype lastStart = 0; // where the last character counted here begins
    qsizetype seen = 0;
    while (seen < count && position < text.size() && text[position].unicode() < 0x80) {
        lastStart = position;
        const bool crlf = text[position] == u'\r' && position + 1 < text.size() && text[position + 1] == u'\n';
        position += crlf ? 2 : 1;
        ++seen;
    }
    // An ASCII character after the last one counted never joins it, so that is a boundary.
    if (seen == count && (position == text.size() || text[position].unicode() < 0x80))
        return position;
    // A non-ASCII character may join the ASCII one before it (a combining accent, say): the
    // iterator takes over where that last ASCII character begins, a boundary for certain.
    if (seen > 0) {
        --seen;
        position = lastStart;
    }

    Cursor cursor(text);
    icu::BreakIterator* iterator = cursor.get();
    if (!iterator)
        return position + codePointPrefix(text.mid(position), count - seen);
    iterator->isBoundary(static_cast<int32_t>(position)); // moves the iterator there
    const int32_t end = iterator->next(static_cast<int32_t>(count - seen));
    return end == icu::BreakIterator::DONE ? text.size() : end;
}

qsizetype suffixLength(QStringView text, qsizetype count)
{
    if (text.size() <= count)
        return text.size();
    if (count <= 0)
        return 0;
    Cursor cursor(text);
    icu::BreakIterator* iterator = cursor.get();
    if (!iterator) {
        qsizetype start = text.size();
        for (qsizetype step = 0; step < count && start > 0; ++step) {
            const bool pair = start >= 2 && text[start - 1].isLowSurrogate() && text[start - 2].isHighSurrogate();
            start -= pair ? 2 : 1;
        }
        return text.size() - start;
    }
    iterator->last();
    int32_t start = static_cast<int32_t>(text.size());
    for (qsizetype step = 0; step < count; ++step) {
        const int32_t previous = iterator->previous();
        if (previous == icu::BreakIterator::DONE)
            break;
        start = previous;
    }
    return text.size() - start;
}

qsizetype count(QStringView text, qsizetype limit)
{
    if (limit <= 0 || text.isEmpty())
        return 0;
    Cursor cursor(text);
    icu::BreakIterator* iterator = cursor.get();
    qsizetype seen = 0;
    if (!iterator) {
        for (qsizetype position = 0; seen < limit && position < text.size(); ++seen)
            position += codePointPrefix(text.mid(position), 1);
        return seen;
    }
    iterator->first();
    while (seen < limit && iterator->next() != icu::BreakIterator::DONE)
        ++seen;
    return seen;
}

} // namespace Graphemes
