#include "EmojiCatalog.hpp"

#include <unicode/uchar.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace EmojiCatalog {

namespace {

constexpr char32_t variationSelector16 = 0xFE0F;
constexpr char32_t regionalIndicatorA = 0x1F1E6;
constexpr char32_t regionalIndicatorZ = 0x1F1FF;

constexpr std::array<std::pair<char32_t, char32_t>, 2> scannedRanges{{{0x00A9, 0x3299}, {0x1F000, 0x1FAFF}}};

QString textOf(char32_t scalar)
{
    return QString::fromUcs4(&scalar, 1);
}

// The Unicode name in lower case; empty when the scalar has none.
QString lowerCaseName(char32_t scalar)
{
    UErrorCode status = U_ZERO_ERROR;
    std::array<char, 128> buffer{};
    const int32_t length = u_charName(static_cast<UChar32>(scalar), U_UNICODE_CHAR_NAME, buffer.data(),
                                      static_cast<int32_t>(buffer.size()), &status);
    if (U_FAILURE(status) || length <= 0)
        return {};
    return QString::fromLatin1(buffer.data(), length).toLower();
}

bool isEmojiScalar(char32_t scalar)
{
    const auto c = static_cast<UChar32>(scalar);
    return u_hasBinaryProperty(c, UCHAR_EMOJI) && !u_hasBinaryProperty(c, UCHAR_EMOJI_MODIFIER)
           && !(scalar >= regionalIndicatorA && scalar <= regionalIndicatorZ);
}

// The English name of a region, or nothing when ICU has none (it then echoes the code).
QString englishRegionName(const char* code)
{
    const std::string localeID = std::string("_") + code;
    UErrorCode status = U_ZERO_ERROR;
    std::array<UChar, 256> buffer{};
    const int32_t length = uloc_getDisplayCountry(localeID.c_str(), "en", buffer.data(),
                                                  static_cast<int32_t>(buffer.size()), &status);
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || length <= 0 || length > int32_t(buffer.size()))
        return {};
    const QString name = QString::fromUtf16(buffer.data(), length);
    if (name == QLatin1String(code))
        return {};
    return name;
}

char32_t firstScalar(const QString& text)
{
    if (text.isEmpty())
        return 0;
    const QChar high = text.at(0);
    if (high.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate())
        return QChar::surrogateToUcs4(high, text.at(1));
    return high.unicode();
}

} // namespace

const QHash<QString, QString>& extraKeywords()
{
    static const QHash<QString, QString> table = [] {
        const std::vector<std::pair<std::u32string, const char*>> rows{
            {U"\U0001F600", "smile happy grin"},
            {U"\U0001F602", "joy laugh lol tears"},
            {U"\U0001F923", "rofl laugh lol"},
            {U"\U0001F60A", "blush happy smile"},
            {U"\U0001F60D", "love heart eyes"},
            {U"\U0001F618", "kiss love"},
            {U"\U0001F60E", "cool sunglasses"},
            {U"\U0001F914", "think thinking hmm"},
            {U"\U0001F62D", "cry sad sob"},
            {U"\U0001F622", "cry sad tear"},
            {U"\U0001F621", "angry mad"},
            {U"\U0001F644", "eye roll"},
            {U"\U0001F634", "sleep tired zzz"},
            {U"\U0001F44D", "thumbs up like yes ok good"},
            {U"\U0001F44E", "thumbs down dislike no bad"},
            {U"\U0001F44F", "clap applause bravo"},
            {U"\U0001F64F", "pray please thanks hands"},
            {U"\U0001F4AA", "muscle strong flex"},
            {U"\U0001F44B", "wave hello hi bye"},
            {U"\U0001F91D", "handshake deal"},
            {U"\u2764\uFE0F", "heart love red"},
            {U"\U0001F494", "broken heart"},
            {U"\U0001F525", "fire hot lit flame"},
            {U"\u2728", "sparkles stars magic"},
            {U"\U0001F389", "party tada celebrate congrats"},
            {U"\U0001F4AF", "hundred perfect score"},
            {U"\u2705", "check done yes tick"},
            {U"\u274C", "cross no wrong x"},
            {U"\u26A0\uFE0F", "warning caution"},
            {U"\U0001F680", "rocket launch ship"},
            {U"\U0001F4A1", "idea bulb light"},
            {U"\u2615", "coffee tea hot drink"},
            {U"\U0001F355", "pizza food"},
            {U"\U0001F436", "dog puppy"},
            {U"\U0001F431", "cat kitten"},
            {U"\U0001F30D", "earth world globe"},
            {U"\u2B50", "star favorite"},
            {U"\U0001F4CC", "pin"},
            {U"\U0001F4CE", "paperclip attachment"},
            {U"\U0001F512", "lock secure private"},
            {U"\U0001F511", "key"},
        };
        QHash<QString, QString> result;
        result.reserve(static_cast<qsizetype>(rows.size()));
        for (const auto& [emoji, words] : rows)
            result.insert(QString::fromStdU32String(emoji), QString::fromLatin1(words));
        return result;
    }();
    return table;
}

int group(const QString& emoji)
{
    const char32_t s = firstScalar(emoji);
    const auto in = [s](char32_t low, char32_t high) { return s >= low && s <= high; };
    if (in(0x1F600, 0x1F64F) || in(0x1F910, 0x1F92F) || in(0x1F970, 0x1F9AF))
        return 0;
    if (in(0x1F440, 0x1F4FF) || in(0x1F9B0, 0x1F9FF) || in(0x1FAC0, 0x1FAFF))
        return 1;
    if (in(0x1F300, 0x1F43F))
        return 2;
    if (in(0x1F680, 0x1F6FF) || in(0x1F900, 0x1F90F) || in(0x1F930, 0x1F96F) || in(0x1FA70, 0x1FABF))
        return 3;
    if (in(0x2600, 0x27BF) || in(0x1F000, 0x1F2FF))
        return 4;
    return 5;
}

QList<EmojiEntry> flags()
{
    struct Flag {
        EmojiEntry entry;
        std::string sortKey; // UTF-8 of the composed keywords: byte order is scalar order
    };
    std::vector<Flag> found;
    for (const char* const* region = uloc_getISOCountries(); region && *region; ++region) {
        const QLatin1String code(*region);
        if (code.size() != 2)
            continue;
        const QString upper = QString(code).toUpper();
        if (!std::all_of(upper.begin(), upper.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; }))
            continue;
        const QString name = englishRegionName(*region);
        if (name.isEmpty())
            continue;
        const std::array<char32_t, 2> indicators{regionalIndicatorA + (upper.at(0).unicode() - u'A'),
                                                 regionalIndicatorA + (upper.at(1).unicode() - u'A')};
        const QString keywords =
            (QStringLiteral("flag ") + name.toLower() + QLatin1Char(' ') + upper.toLower())
                .normalized(QString::NormalizationForm_C);
        found.push_back(Flag{EmojiEntry{QString::fromUcs4(indicators.data(), 2), keywords, true},
                             keywords.toStdString()});
    }
    std::stable_sort(found.begin(), found.end(), [](const Flag& a, const Flag& b) { return a.sortKey < b.sortKey; });

    QList<EmojiEntry> result;
    result.reserve(static_cast<qsizetype>(found.size()));
    for (auto& flag : found)
        result.append(std::move(flag.entry));
    return result;
}

QList<EmojiEntry> build()
{
    const auto& extras = extraKeywords();
    struct Ranked {
        int rank;
        char32_t scalar;
        EmojiEntry entry;
    };
    std::vector<Ranked> entries;
    entries.reserve(4096);

    for (const auto& [first, last] : scannedRanges) {
        for (char32_t scalar = first; scalar <= last; ++scalar) {
            if (!isEmojiScalar(scalar))
                continue;
            const QString name = lowerCaseName(scalar);
            if (name.isEmpty())
                continue;
            const bool presentation = u_hasBinaryProperty(static_cast<UChar32>(scalar), UCHAR_EMOJI_PRESENTATION);
            // Text-style emoji below the arrows' end are left out, except the two signs.
            if (!(scalar > 0x1EFFF || presentation || scalar > 0x218F || scalar == 0x00A9 || scalar == 0x00AE))
                continue;
            const QString bare = textOf(scalar);
            const QString text = presentation ? bare : bare + QChar(char16_t(variationSelector16));
            const QString extra = extras.value(text, extras.value(bare));
            EmojiEntry entry{text, name + QLatin1Char(' ') + extra, false};
            entries.push_back(Ranked{group(text), scalar, std::move(entry)});
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Ranked& a, const Ranked& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.scalar < b.scalar;
    });

    const QList<EmojiEntry> regionFlags = flags();
    QList<EmojiEntry> result;
    result.reserve(static_cast<qsizetype>(entries.size()) + regionFlags.size());
    for (auto& ranked : entries)
        result.append(std::move(ranked.entry));
    result.append(regionFlags);
    return result;
}

const QList<EmojiEntry>& all()
{
    static const QList<EmojiEntry> catalog = build();
    return catalog;
}

QList<EmojiEntry> search(const QString& query, const QList<EmojiEntry>& in)
{
    const QString lower = query.toLower();
    QStringList words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= lower.size(); ++i) {
        const bool space = i == lower.size() || lower.at(i).isSpace();
        if (space && start >= 0) {
            words.append(lower.mid(start, i - start));
            start = -1;
        } else if (!space && start < 0) {
            start = i;
        }
    }
    if (words.isEmpty())
        return in;
    QList<EmojiEntry> matches;
    for (const EmojiEntry& entry : in) {
        const bool matchesAll = std::all_of(words.begin(), words.end(), [&](const QString& word) {
            return entry.keywords.contains(word, Qt::CaseSensitive);
        });
        if (matchesAll)
            matches.append(entry);
    }
    return matches;
}

} // namespace EmojiCatalog
