#include "ShortcutList.hpp"

#include <gtest/gtest.h>

namespace {
const QLocale english(QLocale::English, QLocale::UnitedStates);
}

TEST(ShortcutList, ListingLinesAreSortedCaseInsensitivelyAndStably)
{
    struct Case {
        const char* name;
        QString listing;
        QStringList names;
    };
    const Case cases[] = {
        {"empty output", QString(), {}},
        {"only line feeds", QStringLiteral("\n\n"), {}},
        {"equal names keep the tool's order", QStringLiteral("b\n\nA\na"), {"A", "a", "b"}},
        {"the other order of equal names", QStringLiteral("a\nb\nA\n"), {"a", "A", "b"}},
        {"spaces are kept", QStringLiteral("  x \ny"), {"  x ", "y"}},
        {"a carriage return stays part of the name", QStringLiteral("Backup\r\nClean\r\n"), {"Backup\r", "Clean\r"}},
        {"accents sort with their letter", QStringLiteral("Zebra\n\u00C9t\u00E9\nEast"), {"East", "\u00C9t\u00E9", "Zebra"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortcutList::names(c.listing, english), c.names) << c.name;
}

TEST(ShortcutList, FilterFindsTheQueryAsTypedWithoutCase)
{
    const QStringList names{"Backup Photos", "deploy site", "Résumé", "Sync"};
    struct Case {
        const char* name;
        QString query;
        QStringList shown;
    };
    const Case cases[] = {
        {"empty query: everything", QString(), names},
        {"case-insensitive", QStringLiteral("DEPLOY"), {"deploy site"}},
        {"one space finds names with a space", QStringLiteral(" "), {"Backup Photos", "deploy site"}},
        {"not trimmed", QStringLiteral(" sync"), {}},
        {"accents count", QStringLiteral("resume"), {}},
        {"accents in either case", QStringLiteral("RÉSU"), {"Résumé"}},
        {"nothing found", QStringLiteral("zzz"), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortcutList::filtered(names, c.query, english), c.shown) << c.name;
}
