#include "Graphemes.hpp"

#include <gtest/gtest.h>

TEST(Graphemes, PrefixSuffixAndCount)
{
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // one character, 8 units
    const QString flag = QStringLiteral("\U0001F1E9\U0001F1EA");                          // one character, 4 units
    const QString accented = QStringLiteral("e\u0301");                                     // one character, 2 units
    const QString text = family + flag + accented + QStringLiteral("xy");                  // 5 characters, 16 units
    struct Case {
        qsizetype n;
        qsizetype prefix;
        qsizetype suffix;
        qsizetype counted;
    };
    const Case cases[] = {
        {0, 0, 0, 0}, {1, 8, 1, 1}, {2, 12, 2, 2}, {3, 14, 4, 3}, {4, 15, 8, 4}, {5, 16, 16, 5}, {9, 16, 16, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Graphemes::prefixLength(text, c.n), c.prefix) << c.n;
        EXPECT_EQ(Graphemes::suffixLength(text, c.n), c.suffix) << c.n;
        EXPECT_EQ(Graphemes::count(text, c.n), c.counted) << c.n;
    }
    EXPECT_EQ(Graphemes::prefixLength(QString(), 3), 0);
    EXPECT_EQ(Graphemes::count(QString(), 3), 0);
    // A stray surrogate is a character of its own.
    EXPECT_EQ(Graphemes::count(QString(QChar(0xdc00)) + QStringLiteral("ab"), 10), 3);

    // Plain ASCII is counted without the iterator; where it meets other text the iterator takes
    // over, so an accent still joins the letter before it and CR LF stays one character.
    struct Prefix {
        QString text;
        qsizetype n;
        qsizetype length;
    };
    const Prefix prefixes[] = {
        {QStringLiteral("abe\u0301cd"), 2, 2},
        {QStringLiteral("abe\u0301cd"), 3, 4},
        {QStringLiteral("abe\u0301cd"), 4, 5},
        {QStringLiteral("a\u0301bc"), 1, 2},
        {QStringLiteral("a\r\nbc"), 2, 3},
        {QStringLiteral("a\r\n\u0301bc"), 2, 3},
        {QStringLiteral("ab\r\rcd"), 4, 4},
        {QStringLiteral("x\U0001F1E9\U0001F1EAyz"), 2, 5},
        {QStringLiteral("\u00e9\u00e9abc"), 3, 3},
    };
    for (const Prefix& p : prefixes)
        EXPECT_EQ(Graphemes::prefixLength(p.text, p.n), p.length) << p.text.toStdString() << " " << p.n;
}
