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

// Runs an ICU string transformation into `out`, growing it once when the first guess (the
// source's length and a little) is too small.
template <typename Transform>
bool transformInto(QStringView source, QString& out, Transform&& transform)
{
    const auto* units = reinterpret_cast<const UChar*>(source.utf16());
    const auto length = static_cast<int32_t>(source.size());
    out.resize(source.size() + 16);
    UErrorCode status = U_ZERO_ERROR;
    int32_t written = transform(units, length, reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                                &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        out.resize(written);
        status = U_ZERO_ERROR;
        written = transform(units, length, reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                            &status);
    }
    if (U_FAILURE(status))
        return false;
    out.resize(written);
    return true;
}

// Folds the text into `out` (replacing its contents) and brings it to normal form C. On an ICU
// failure the text is kept as it is, which only makes the comparison stricter for that text.
void foldInto(QStringView text, bool turkic, QString& out)
{
    const uint32_t options = turkic ? U_FOLD_CASE_EXCLUDE_SPECIAL_I : U_FOLD_CASE_DEFAULT;
    const bool folded = transformInto(text, out, [&](const UChar* source, int32_t length, UChar* dest,
                                                     int32_t capacity, UErrorCode* status) {
        return u_strFoldCase(dest, capacity, source, length, options, status);
    });
    if (!folded) {
        out = text.toString();
        return;
    }

    const UNormalizer2* normalizer = nfc();
    if (!normalizer)
        return;
    UErrorCode status = U_ZERO_ERROR;
    const int32_t normalSpan = unorm2_spanQuickCheckYes(normalizer, reinterpret_cast<const UChar*>(out.utf16()),
                                                        static_cast<int32_t>(out.size()), &status);
    if (U_FAILURE(status) || normalSpan == out.size())
        return;
    // The quick-checked span ends on a normalisation boundary: only the rest needs composing.
    QString tail;
    const bool composed = transformInto(QStringView(out).mid(normalSpan), tail,
                                        [&](const UChar* source, int32_t length, UChar* dest, int32_t capacity,
                                            UErrorCode* error) {
                                            return unorm2_normalize(normalizer, source, length, dest, capacity, error);
                                        });
    if (!composed)
        return;
    out.resize(normalSpan);
    out += tail;
}

// Whether the non-spacing marks on a letter of `script` are accents or vowel points, which a
// search that ignores diacritics drops; in other scripts they are vowels and tones of their own.
bool writesAccents(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Arabic:
    case QChar::Script_Hebrew:
        return true;
    default:
        return false;
    }
}

// The text decomposed, without the non-spacing and enclosing marks on its accented letters.
QString withoutDiacritics(QStringView text)
{
    const QList<uint> decomposed = text.toString().normalized(QString::NormalizationForm_D).toUcs4();
    QList<char32_t> kept;
    kept.reserve(decomposed.size());
    // Whether the marks that follow sit on a letter of a script that writes accents; not before
    // the first letter.
    bool onAccentedLetter = false;
    for (uint ucs : decomposed) {
        const auto character = static_cast<char32_t>(ucs);
        const QChar::Category category = QChar::category(character);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing) {
            if (onAccentedLetter)
                continue;
        } else {
            onAccentedLetter = writesAccents(QChar::script(character));
        }
        kept.append(character);
    }
    return QString::fromUcs4(kept.constData(), kept.size());
}

// Folding comes first: it can add marks of its own (non-Turkic "İ" folds to "i" and a dot above).
void foldInto(QStringView text, bool turkic, bool withoutMarks, QString& out)
{
    foldInto(text, turkic, out);
    if (withoutMarks)
        out = withoutDiacritics(out).normalized(QString::NormalizationForm_C);
}

} // namespace

TextSearch::TextSearch(QStringView query, const QLocale& locale, Diacritics diacritics)
    : m_turkic(usesTurkicCasing(locale)), m_ignoresDiacritics(diacritics == Diacritics::ignored)
{
    foldInto(query, m_turkic, m_ignoresDiacritics, m_needle);
    m_needleIsAscii = QtPrivate::isAscii(QStringView(m_needle));
    m_folded = QStringMatcher(m_needle, Qt::CaseSensitive);
    m_ascii = QStringMatcher(m_needle, Qt::CaseInsensitive);
}

QString TextSearch::folded(QStringView text, const QLocale& locale)
{
    QString out;
    foldInto(text, usesTurkicCasing(locale), out);
    return out;
}

QString TextSearch::foldedWithoutDiacritics(QStringView text, const QLocale& locale)
{
    QString out;
    foldInto(text, usesTurkicCasing(locale), true, out);
    return out;
}

bool TextSearch::isFoundIn(QStringView text) const
{
    if (m_needle.isEmpty())
        return true;
    if (!m_turkic && QtPrivate::isAscii(text)) {
        // An ASCII text folds to ASCII: only an ASCII query can be in it, and for ASCII letters
        // full folding is plain lower-casing.
        return m_needleIsAscii && m_ascii.indexIn(text) >= 0;
    }
    thread_local QString buffer;
    foldInto(text, m_turkic, m_ignoresDiacritics, buffer);
    const bool found = m_folded.indexIn(QStringView(buffer)) >= 0;
    // The buffer is kept for the next text, but not the room a huge one needed.
    if (buffer.capacity() > 1 << 20)
        buffer = QString();
    return found;
}
