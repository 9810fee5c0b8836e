#include "TextSearch.hpp"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

namespace {

bool usesTurkicCasing(const QLocale& locale)
{
    return locale.language() == QLocale::Turkish || locale.language() == QLocale::Azerbaijani;
}

const UNormalizer2* nfc()
{
    static const UNormalizer2* const instance = [] {
        UErrorCode status = U_ZERO_ERROR;
        const UNormalizer2* normalizer = unorm2_getNFCInstance(&status);
        return U_SUCCESS(status) ? normalizer : nullptr;
    }();
    return instance;
}

// Folds the text into `out` (replacing its contents). On an ICU failure the text is kept as it
// is, which only makes the comparison case-sensitive for that text.
void foldInto(QStringView text, bool turkic, QString& out)
{
    const uint32_t options = turkic ? U_FOLD_CASE_EXCLUDE_SPECIAL_I : U_FOLD_CASE_DEFAULT;
    const auto* source = reinterpret_cast<const UChar*>(text.utf16());
    const auto length = static_cast<int32_t>(text.size());

    // Full folding grows a text by at most a factor of three.
    out.resize(text.size() * 3 + 1);
    UErrorCode status = U_ZERO_ERROR;
    int32_t written = u_strFoldCase(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                                    source, length, options, &status);
    if (U_FAILURE(status)) {
        out = text.toString();
        return;
    }
    out.resize(written);

    const UNormalizer2* normalizer = nfc();
    if (!normalizer)
        return;
    status = U_ZERO_ERROR;
    const int32_t normalSpan =
        unorm2_spanQuickCheckYes(normalizer, reinterpret_cast<const UChar*>(out.utf16()), written, &status);
    if (U_FAILURE(status) || normalSpan == written)
        return;

    QString normalised(out.left(normalSpan));
    const QStringView rest = QStringView(out).mid(normalSpan);
    // NFC of the rest: composition may need a little room, and never more than three times.
    QString tail(rest.size() * 3 + 1, Qt::Uninitialized);
    status = U_ZERO_ERROR;
    const int32_t tailLength = unorm2_normalize(
        normalizer, reinterpret_cast<const UChar*>(rest.utf16()), static_cast<int32_t>(rest.size()),
        reinterpret_cast<UChar*>(tail.data()), static_cast<int32_t>(tail.size()), &status);
    if (U_FAILURE(status))
        return;
    tail.resize(tailLength);
    normalised += tail;
    out = std::move(normalised);
}

} // namespace

TextSearch::TextSearch(QStringView query, const QLocale& locale)
    : m_turkic(usesTurkicCasing(locale))
{
    foldInto(query, m_turkic, m_needle);
    m_needleIsAscii = QtPrivate::isAscii(QStringView(m_needle));
}

QString TextSearch::folded(QStringView text, const QLocale& locale)
{
    QString out;
    foldInto(text, usesTurkicCasing(locale), out);
    return out;
}

bool TextSearch::isFoundIn(QStringView text) const
{
    if (m_needle.isEmpty())
        return true;
    if (!m_turkic && QtPrivate::isAscii(text)) {
        // An ASCII text folds to ASCII: only an ASCII query can be in it, and for ASCII letters
        // full folding is plain lower-casing.
        return m_needleIsAscii && text.contains(m_needle, Qt::CaseInsensitive);
    }
    thread_local QString buffer;
    foldInto(text, m_turkic, buffer);
    return QStringView(buffer).contains(m_needle, Qt::CaseSensitive);
}
