#include "FakeInstalledApplications.hpp"
#include "HeldFetch.hpp"
#include "InlineWorkQueue.hpp"
#include "ManualClock.hpp"
#include "shell/AppCatalog.hpp"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QList<InstalledApp> appsNamed(const QStringList& names)
{
    QList<InstalledApp> apps;
    for (const QString& name : names)
        apps.append(FakeInstalledApplications::app(name));
    return apps;
}

QStringList names(const QList<InstalledApp>& apps)
{
    QStringList result;
    for (const InstalledApp& app : apps)
        result << app.name;
    return result;
}

struct AppCatalogFixture {
    FakeInstalledApplications applications;
    ManualClock clock;
    InlineWorkQueue queue;
    AppCatalog catalog{applications, clock, &queue};

    explicit AppCatalogFixture(const QStringList& installed = {})
    {
        applications.setApps(appsNamed(installed));
    }
    void scan()
    {
        catalog.refresh();
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST(AppCatalog, RanksPrefixThenWordStartThenContainment)
{
    const struct {
        const char* name;
        const char* query;
        std::optional<int> rank;
    } cases[] = {
        {"Paint Studio", "pain", 0},
        {"Paint Studio", "PAINT S", 0},
        {"Paint Studio", "stu", 1},
        {"Paint Studio", "udi", 2},
        {"Paint Studio", "xyz", std::nullopt},
        {"Café Tools", "cafe", 0},  // the whole-name test ignores diacritics
        {"My Café", "cafe", 2},     // the word test does not, containment does
        {"My Cafe\u0301", "café", 1}, // decomposed and composed forms are the same text
        {"Night-Owl", "owl", 1},
        {"Notepad3", "pad", 2},
        {"Image_Viewer", "viewer", 2},
        {"org.Terminal", "terminal", 2},
        {"Ärger Mail", "arg", 0},
        {"Straße", "STRASSE", 0},    // case folding
        {"Café Racer", "\u0e31", std::nullopt}, // a query of a mark alone names no app
        {"Café Racer", "\u0301", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppCatalog::rank(c.name, c.query), c.rank) << c.name << " / " << c.query;
}

TEST(AppCatalog, SearchOrdersByRankThenByName)
{
    AppCatalogFixture f({"Tool 10", "Toolbox", "My Tool", "Tool 2", "Atool", "tool 2", "Unrelated"});
    EXPECT_TRUE(f.catalog.search("tool", 6).isEmpty()) << "nothing before the first scan";
    f.scan();

    const QList<InstalledApp> found = f.catalog.search("  tool\t", 10);
    EXPECT_EQ(names(found), (QStringList{"Tool 2", "tool 2", "Tool 10", "Toolbox", "My Tool", "Atool"}));
    // Equal names (ignoring case) keep scan order.
    EXPECT_EQ(found[0].id, FakeInstalledApplications::app("Tool 2").id);

    EXPECT_EQ(f.catalog.search("tool", 2).size(), 2);
    EXPECT_TRUE(f.catalog.search("tool", 0).isEmpty());
    EXPECT_TRUE(f.catalog.search("tool", -1).isEmpty());
    EXPECT_TRUE(f.catalog.search(" \t ", 6).isEmpty());
    EXPECT_TRUE(f.catalog.search("", 6).isEmpty());
    EXPECT_EQ(f.catalog.search("unrel", 99).size(), 1);
}

TEST(AppCatalog, RescansAtMostOnceAMinuteInVirtualTime)
{
    AppCatalogFixture f({"Editor"});
    QSignalSpy changed(&f.catalog, &AppCatalog::appsChanged);
    f.scan();
    EXPECT_EQ(f.applications.scans, 1);
    EXPECT_EQ(f.catalog.lastScan(), f.clock.now());
    EXPECT_EQ(changed.count(), 1);

    f.applications.setApps(appsNamed({"Editor", "Browser"}));
    f.clock.advance(30);
    f.scan();
    EXPECT_EQ(f.applications.scans, 1);
    EXPECT_EQ(f.catalog.apps().size(), 1);

    f.clock.advance(31); // 61 seconds after the first
    f.scan();
    EXPECT_EQ(f.applications.scans, 2);
    EXPECT_EQ(names(f.catalog.apps()), (QStringList{"Editor", "Browser"}));
    EXPECT_EQ(changed.count(), 2);

    // A clock set back counts as too early.
    f.clock.advance(-3600);
    f.scan();
    EXPECT_EQ(f.applications.scans, 2);

    // The same list again notifies nobody.
    f.clock.advance(7200);
    f.scan();
    EXPECT_EQ(f.applications.scans, 3);
    EXPECT_EQ(changed.count(), 2);
}

TEST(AppCatalog, ScansOnABackgroundThread)
{
    FakeInstalledApplications applications;
    applications.setApps(appsNamed({"Files", "Calculator"}));
    AppCatalog catalog(applications);
    QSignalSpy changed(&catalog, &AppCatalog::appsChanged);
    catalog.refresh();
    EXPECT_TRUE(catalog.lastScan().has_value());
    ASSERT_TRUE(changed.count() == 1 || changed.wait(5000));
    EXPECT_EQ(names(catalog.search("calc", 6)), (QStringList{"Calculator"}));
}

// A scan of application folders on a mount that stopped answering cannot stop: the program's end
// leaves it behind instead of waiting for the mount.
TEST(AppCatalog, AScanThatCannotStopIsLeftAtTheProgramsEnd)
{
    const auto noEnd = qScopeGuard([] { WorkQueue::programEnds(std::nullopt); });
    // The left scan may still read the applications: they live as long as the process, as the platform's.
    auto* applications = new FakeInstalledApplications;
    const HeldFetch held;
    applications->whileScanning = [fetch = held.whileFetching()] { fetch({}); };
    auto catalog = std::make_unique<AppCatalog>(*applications);
    catalog->refresh();
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.started(); }, 10000));

    WorkQueue::programEnds(std::chrono::steady_clock::now() + std::chrono::milliseconds(200));
    catalog.reset();
    EXPECT_FALSE(held.ended()) << "the end waited for the mount";
    EXPECT_TRUE(WorkQueue::workLeftRunning());
}

TEST(AppCatalog, IconsAreLookedUpOnceAndAppsOpenedById)
{
    AppCatalogFixture f({"Editor", "Browser"});
    f.scan();
    const InstalledApp editor = f.catalog.apps().front();
    f.catalog.icon(editor);
    f.catalog.icon(editor);
    EXPECT_EQ(f.applications.iconLookups, 1);

    EXPECT_TRUE(f.catalog.openApp(f.catalog.apps().back().id));
    EXPECT_FALSE(f.catalog.openApp("/nowhere.desktop"));
    ASSERT_EQ(f.applications.opened.size(), 1);
    EXPECT_EQ(f.applications.opened.front().name, "Browser");

    const QVariantList listed = f.catalog.searchList("edit", 6);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed.front().toMap().value("name").toString(), "Editor");
}
