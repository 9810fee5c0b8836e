#include "EmojiCatalog.hpp"
#include "QtPrinters.hpp"

#include <gtest/gtest.h>

#include <QSet>

#include <optional>
#include <string>

namespace {

QString text(std::u32string scalars)
{
    return QString::fromStdU32String(scalars);
}

const EmojiEntry* find(const QList<EmojiEntry>& entries, const QString& emoji)
{
    for (const auto& entry : entries) {
        if (entry.emoji == emoji)
            return &entry;
    }
    return nullptr;
}

bool containsScalar(const QList<EmojiEntry>& entries, char32_t scalar)
{
    const QString bare = text(std::u32string(1, scalar));
    return find(entries, bare) || find(entries, bare + QChar(0xFE0F));
}

char32_t firstScalar(const QString& emoji)
{
    return emoji.toStdU32String().at(0);
}

QStringList emojiOf(const QList<EmojiEntry>& entries)
{
    QStringList result;
    for (const auto& entry : entries)
        result.append(entry.emoji);
    return result;
}

} // namespace

TEST(EmojiCatalog, EntriesTakeTheirPresentationAndKeywords)
{
    struct Case {
        const char* name;
        std::u32string emoji;
        const char* keywords;
        int group;
    };
    const Case cases[] = {
        {"emoji presentation", U"\U0001F600", "grinning face smile happy grin", 0},
        {"extra words found through the text with U+FE0F", U"\u2764\uFE0F", "heavy black heart heart love red", 4},
        {"warning sign", U"\u26A0\uFE0F", "warning sign warning caution", 4},
        {"extra words by the bare scalar", U"\u2705", "white heavy check mark check done yes tick", 4},
        {"copyright sign", U"\u00A9\uFE0F", "copyright sign ", 5},
        {"registered sign", U"\u00AE\uFE0F", "registered sign ", 5},
        {"text-style arrow above U+218F", U"\u21A9\uFE0F", "leftwards arrow with hook ", 5},
        {"no extra words end with a space", U"\U0001F981", "lion face ", 0},
    };
    const auto& all = EmojiCatalog::all();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EmojiEntry* entry = find(all, text(c.emoji));
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->keywords, QString::fromLatin1(c.keywords));
        EXPECT_FALSE(entry->isFlag);
        EXPECT_EQ(EmojiCatalog::group(entry->emoji), c.group);
    }
}

TEST(EmojiCatalog, LeavesOutTextStyleSignsModifiersAndSingleIndicators)
{
    const auto& all = EmojiCatalog::all();
    std::u32string absent{0x203C, 0x2122, 0x2139, 0x2049, 0x0023, 0x0030};
    for (char32_t c = 0x1F3FB; c <= 0x1F3FF; ++c)
        absent.push_back(c); // skin-tone modifiers
    for (char32_t c = 0x1F1E6; c <= 0x1F1FF; ++c)
        absent.push_back(c); // single regional indicators
    for (const char32_t scalar : absent) {
        SCOPED_TRACE(static_cast<unsigned>(scalar));
        EXPECT_FALSE(containsScalar(all, scalar));
    }
}

TEST(EmojiCatalog, OrderedByGroupThenScalarThenFlags)
{
    const auto& all = EmojiCatalog::all();
    ASSERT_FALSE(all.isEmpty());
    EXPECT_EQ(all.first().emoji, text(U"\U0001F600"));
    EXPECT_TRUE(all.last().isFlag);

    qsizetype firstFlag = -1;
    QSet<QString> seen;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const EmojiEntry& entry = all[i];
        EXPECT_FALSE(seen.contains(entry.emoji)) << "twice: " << entry.emoji.toStdString();
        seen.insert(entry.emoji);
        if (entry.isFlag && firstFlag < 0)
            firstFlag = i;
        if (firstFlag >= 0) {
            EXPECT_TRUE(entry.isFlag) << "not a flag after the flags began, at " << i;
            continue;
        }
        if (i == 0)
            continue;
        const EmojiEntry& previous = all[i - 1];
        const int rank = EmojiCatalog::group(entry.emoji);
        const int previousRank = EmojiCatalog::group(previous.emoji);
        ASSERT_TRUE(previousRank < rank
                    || (previousRank == rank && firstScalar(previous.emoji) < firstScalar(entry.emoji)))
            << "out of order at " << i;
    }
    ASSERT_GT(firstFlag, 0);
    EXPECT_EQ(EmojiCatalog::group(all[firstFlag - 1].emoji), 5);
    EXPECT_EQ(all.mid(firstFlag), EmojiCatalog::flags());
    EXPECT_EQ(&EmojiCatalog::all(), &all); // built once
}

TEST(EmojiCatalog, GroupRanksAtRangeEdges)
{
    struct Case {
        char32_t scalar;
        int group;
    };
    const Case cases[] = {
        {0x1F600, 0}, {0x1F64F, 0}, {0x1F910, 0}, {0x1F92F, 0}, {0x1F970, 0}, {0x1F9AF, 0},
        {0x1F440, 1}, {0x1F4FF, 1}, {0x1F9B0, 1}, {0x1F9FF, 1}, {0x1FAC0, 1}, {0x1FAFF, 1},
        {0x1F300, 2}, {0x1F43F, 2},
        {0x1F680, 3}, {0x1F6FF, 3}, {0x1F900, 3}, {0x1F90F, 3}, {0x1F930, 3}, {0x1F96F, 3}, {0x1FA70, 3}, {0x1FABF, 3},
        {0x2600, 4}, {0x27BF, 4}, {0x1F000, 4}, {0x1F2FF, 4},
        {0x00A9, 5}, {0x21A9, 5}, {0x231A, 5}, {0x25FF, 5}, {0x27C0, 5}, {0x1F500, 5}, {0x1F5FF, 5}, {0x1F650, 5},
        {0x1F700, 5}, {0x1FA00, 5}, {0x1FA6F, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.scalar));
        EXPECT_EQ(EmojiCatalog::group(text(std::u32string(1, c.scalar)) + QChar(0xFE0F)), c.group);
    }
    EXPECT_EQ(EmojiCatalog::group(QString()), 5);
}

TEST(EmojiCatalog, FlagsFromRegionsOrderedByName)
{
    const QList<EmojiEntry> flags = EmojiCatalog::flags();
    ASSERT_GT(flags.size(), 200);

    const EmojiEntry* germany = find(flags, text(U"\U0001F1E9\U0001F1EA"));
    ASSERT_TRUE(germany);
    EXPECT_EQ(*germany, (EmojiEntry{text(U"\U0001F1E9\U0001F1EA"), QStringLiteral("flag germany de"), true}));

    qsizetype zimbabwe = -1;
    qsizetype aland = -1;
    for (qsizetype i = 0; i < flags.size(); ++i) {
        const EmojiEntry& flag = flags[i];
        const std::u32string scalars = flag.emoji.toStdU32String();
        ASSERT_EQ(scalars.size(), 2u);
        for (const char32_t c : scalars)
            EXPECT_TRUE(c >= 0x1F1E6 && c <= 0x1F1FF);
        EXPECT_TRUE(flag.isFlag);
        EXPECT_TRUE(flag.keywords.startsWith(QStringLiteral("flag ")));
        if (i > 0) { // scalar order of the text, so names with a non-ASCII initial come after z
            EXPECT_LT(flags[i - 1].keywords.toStdU32String(), flag.keywords.toStdU32String());
        }
        if (flag.keywords.endsWith(QStringLiteral(" zw")))
            zimbabwe = i;
        if (flag.keywords.endsWith(QStringLiteral(" ax")))
            aland = i;
    }
    EXPECT_GE(zimbabwe, 0);
    EXPECT_GT(aland, zimbabwe);
}

TEST(EmojiCatalog, SearchMatchesEveryWordInsideKeywords)
{
    const auto& all = EmojiCatalog::all();
    const QString heart = text(U"\u2764\uFE0F");
    const QString broken = text(U"\U0001F494");
    const QString grinning = text(U"\U0001F600");
    const QString blush = text(U"\U0001F60A");

    EXPECT_EQ(EmojiCatalog::search(QString(), all), all);
    EXPECT_EQ(EmojiCatalog::search(QStringLiteral(" \t\n "), all), all);

    const auto happy = EmojiCatalog::search(QStringLiteral("HAPPY"), all);
    EXPECT_TRUE(emojiOf(happy).contains(grinning));
    EXPECT_TRUE(emojiOf(happy).contains(blush));
    for (const auto& entry : happy)
        EXPECT_TRUE(entry.keywords.contains(QStringLiteral("happy")));

    const auto heartRed = EmojiCatalog::search(QStringLiteral("heart red"), all);
    EXPECT_TRUE(emojiOf(heartRed).contains(heart));
    EXPECT_FALSE(emojiOf(heartRed).contains(broken));
    EXPECT_EQ(EmojiCatalog::search(QStringLiteral("red\u00A0 heart"), all), heartRed); // order and kind of space do not matter

    // A word matches inside a longer one: "ger" finds Algeria, Germany, Niger and Nigeria.
    QStringList flagNames;
    for (const auto& entry : EmojiCatalog::search(QStringLiteral("flag ger"), all)) {
        EXPECT_TRUE(entry.isFlag);
        flagNames.append(entry.keywords);
    }
    EXPECT_EQ(flagNames, (QStringList{QStringLiteral("flag algeria dz"), QStringLiteral("flag germany de"),
                                      QStringLiteral("flag niger ne"), QStringLiteral("flag nigeria ng")}));

    // The emoji text itself is not searched; the given list's order is kept.
    EXPECT_TRUE(EmojiCatalog::search(grinning, all).isEmpty());
    const QList<EmojiEntry> few{EmojiEntry{QStringLiteral("b"), QStringLiteral("beta smile "), false},
                                EmojiEntry{QStringLiteral("a"), QStringLiteral("alpha smiles "), false},
                                EmojiEntry{QStringLiteral("c"), QStringLiteral("gamma "), false}};
    EXPECT_EQ(emojiOf(EmojiCatalog::search(QStringLiteral("SMILE"), few)), (QStringList{"b", "a"}));
    EXPECT_EQ(emojiOf(EmojiCatalog::search(QStringLiteral("mil ta"), few)), (QStringList{"b"}));
}
