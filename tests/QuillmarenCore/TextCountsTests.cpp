#include "TextCounts.hpp"

#include <QString>

#include <gtest/gtest.h>

TEST(TextCounts, WordsAreRunsOfNonWhiteSpaceAndCharactersAreGraphemes)
{
    struct Case {
        const char* name;
        QString text;
        qsizetype words;
        qsizetype characters;
        bool blank;
    };
    const QString thumbsUp = QStringLiteral("\U0001F44D\U0001F3FD"); // thumbs up, medium skin tone
    const Case cases[] = {
        {"empty", QString(), 0, 0, true},
        {"two spaces and a line break", QStringLiteral("Hello  world\nworld"), 3, 18, false},
        {"one emoji with a skin tone", thumbsUp, 1, 1, false},
        {"only spaces", QStringLiteral("   "), 0, 3, true},
        {"line breaks and tabs", QStringLiteral("\n\t\r\n"), 0, 3, true}, // CR LF is one character
        {"no-break and ideographic spaces separate", QStringLiteral("a\u00A0b\u3000c\u2029d"), 4, 7, false},
        {"paragraph separator alone is blank", QStringLiteral("\u2028\u2029"), 0, 2, true},
        {"a combining accent joins its letter", QStringLiteral("e\u0301te\u0301"), 1, 3, false},
        {"leading and trailing space", QStringLiteral("  one two  "), 2, 11, false},
        {"a word of zero-width joiners", QStringLiteral("\u200D"), 1, 1, false}, // not white space
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextCounts::words(c.text), c.words) << c.name;
        EXPECT_EQ(TextCounts::characters(c.text), c.characters) << c.name;
        EXPECT_EQ(TextCounts::isBlank(c.text), c.blank) << c.name;
    }
}
