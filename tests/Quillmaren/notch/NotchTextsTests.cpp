#include "notch/NotchActivity.hpp"
#include "notch/NotchHeader.hpp"
#include "notch/NotchMenu.hpp"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTranslator>

#include <gtest/gtest.h>

// The panel's texts made in C++ are looked up under the context their string table files them
// under: with the German table installed they come out German.
TEST(NotchTexts, ComeFromTheStringTables)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/quillmaren_de")));
    QCoreApplication::installTranslator(&german);
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&german); });

    EXPECT_EQ(NotchMenu::tiles({}).first().title, QStringLiteral("Einstellungen"));
    EXPECT_EQ(NotchMenu::tiles({QStringLiteral("2.0"), true, 0, true})[1].title, QStringLiteral("Auf 2.0 aktualisieren"));
    EXPECT_EQ(NotchHeader::buttons({}).first().help, QStringLiteral("Geöffnet lassen"));
    EXPECT_EQ(NotchActivity::musicAccessibilityLabel(QStringLiteral("Song")), QStringLiteral("Wiedergabe: Song"));
}
