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
}
