#include "tools/planning/CalendarSources.hpp"

#include "FakeCalendarStore.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(CalendarSources, ListsThePlacesWithWhatTheyHold)
{
    FakeCalendarStore store;
    store.storedSources = {{QDir::homePath() + "/.calendars", true, true, 3},
                           {QStringLiteral("/srv/shared.ics"), true, true, 1},
                           {QStringLiteral("/srv/empty"), true, true, 0},
                           {QStringLiteral("/srv/locked"), true, false, 0},
                           {QStringLiteral("/srv/gone"), false, false, 0}};
    CalendarSources sources(store);
    const QVariantList places = sources.places();
    ASSERT_EQ(places.size(), 5);
    const auto field = [&](int i, const char* name) { return places[i].toMap().value(QString::fromLatin1(name)); };
    EXPECT_EQ(field(0, "displayPath").toString(), QStringLiteral("~/.calendars"));
    EXPECT_EQ(field(0, "status").toString(), QStringLiteral("Calendars: 3"));
    EXPECT_FALSE(field(0, "problem").toBool());
    EXPECT_EQ(field(1, "displayPath").toString(), QStringLiteral("/srv/shared.ics"));
    EXPECT_EQ(field(2, "status").toString(), QStringLiteral("No calendars"));
    EXPECT_EQ(field(3, "status").toString(), QStringLiteral("Cannot be read"));
    EXPECT_TRUE(field(3, "problem").toBool());
    EXPECT_EQ(field(4, "status").toString(), QStringLiteral("Not found"));
}

TEST(CalendarSources, AddsChosenPlacesOnceAndRemovesThem)
{
    FakeCalendarStore store;
    store.storedSources = {{QStringLiteral("/srv/a"), true, true, 1}};
    CalendarSources sources(store);
    QSignalSpy changes(&sources, &CalendarSources::placesChanged);
    QStringList answers{QStringLiteral("/srv/b/"), QString(), QStringLiteral("/srv/a")};
    QList<bool> asked;
    sources.setChooser([&](bool folder) {
        asked << folder;
        return answers.takeFirst();
    });
    sources.choose(true);
    sources.choose(false); // cancelled
    sources.choose(true);  // already listed
    EXPECT_EQ(asked, (QList<bool>{true, false, true}));
    ASSERT_EQ(store.sources().size(), 2);
    EXPECT_EQ(store.sources()[1].path, QStringLiteral("/srv/b"));
    EXPECT_GE(changes.count(), 1);

    sources.remove(QStringLiteral("/srv/a"));
    ASSERT_EQ(store.sources().size(), 1);
    EXPECT_EQ(store.sources()[0].path, QStringLiteral("/srv/b"));

    EXPECT_FALSE(sources.readingAllowed());
    sources.setReadingAllowed(true);
    EXPECT_EQ(store.allowed, true);
    EXPECT_TRUE(sources.readingAllowed());
}

TEST(CalendarSources, TheStoreKeepsItsAnswerAndPlacesInTheUserDefaults)
{
    QTemporaryDir folder;
    UserDefaults defaults(folder.filePath(QStringLiteral("defaults.conf")));
    const CalendarStoreSettings settings = CalendarSources::storeSettingsIn(defaults);
    EXPECT_FALSE(settings.accessAllowed());
    EXPECT_FALSE(settings.sourcePaths());

    settings.setAccessAllowed(false);
    EXPECT_EQ(settings.accessAllowed(), false);
    settings.setAccessAllowed(true);
    EXPECT_EQ(settings.accessAllowed(), true);
    defaults.setValue(QString::fromLatin1(CalendarStoreSettings::accessKey), QStringLiteral("maybe"));
    EXPECT_FALSE(settings.accessAllowed()) << "a value that is no answer counts as none";

    settings.setSourcePaths({QStringLiteral("/srv/a"), QStringLiteral("/srv/b, with a comma")});
    EXPECT_EQ(settings.sourcePaths(), (QStringList{"/srv/a", "/srv/b, with a comma"}));
    settings.setSourcePaths({QStringLiteral("/srv/a")});
    EXPECT_EQ(settings.sourcePaths(), QStringList{"/srv/a"});
    settings.setSourcePaths({});
    EXPECT_EQ(settings.sourcePaths(), QStringList{}) << "an empty choice is still the user's own";
}
