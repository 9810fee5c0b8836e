#include "FakeShortcutRunner.hpp"
#include "InlineWorkQueue.hpp"
#include "ManualScheduler.hpp"
#include "PageHost.hpp"
#include "TemporaryHome.hpp"
#include "shell/ToolSession.hpp"
#include "tools/planning/ShortcutsService.hpp"
#include "tools/planning/ShortcutsTool.hpp"

#include <QTest>

#include <gtest/gtest.h>

namespace {
class ShortcutsViewUi : public PageTest {
protected:
    // Builds the page and shows it, as the panel does.
    QQuickItem* load()
    {
        QQuickItem* page = loadPage(QStringLiteral("tools/planning/ShortcutsView.qml"),
                                    {{QStringLiteral("shortcuts"), QVariant::fromValue(&service)},
                                     {QStringLiteral("session"), QVariant::fromValue(&session)}});
        ShortcutsTool::page(service).appeared();
        host.settle();
        return page;
    }
    QQuickItem* tile(const char* name) { return host.item(QStringLiteral("shortcutTile_") + QString::fromUtf8(name)); }
    // The names of the tiles shown, in grid order.
    QStringList tiles()
    {
        QStringList names;
        for (QQuickItem* tile : host.visibleItemsNamedLike(QStringLiteral("shortcutTile_")))
            names << tile->objectName().mid(13);
        return names;
    }
    bool shows(const char* name)
    {
        QQuickItem* found = item(name);
        return found && found->isVisible();
    }

    TemporaryHome home;
    FakeShortcutRunner tool;
    ManualScheduler clock;
    InlineWorkQueue queue;
    ShortcutsService service{tool, {&clock, &queue}};
    ToolSession session;
};
} // namespace

TEST_F(ShortcutsViewUi, ShowingThePageListsAtMostEveryFiveMinutesAndRefreshForces)
{
    tool.setNames({"Sync", "backup", "Deploy"});
    ASSERT_TRUE(load());
    EXPECT_EQ(tool.listings(), 1);
    EXPECT_EQ(tiles(), (QStringList{"backup", "Deploy", "Sync"}));
    // Three columns, 8 points apart, filling the width.
    EXPECT_DOUBLE_EQ(tile("backup")->width(), (608 - 16) / 3.0);
    EXPECT_DOUBLE_EQ(tile("Sync")->mapToScene(QPointF(tile("Sync")->width(), 0)).x(), 608);

    host.unload();
    clock.advance(100);
    ASSERT_TRUE(load());
    EXPECT_EQ(tool.listings(), 1);
    host.click(item("refreshShortcuts"));
    EXPECT_EQ(tool.listings(), 2);
}

TEST_F(ShortcutsViewUi, SearchFiltersTheTilesAsTyped)
{
    tool.setNames({"Backup Photos", "Deploy", "Sync Notes"});
    ASSERT_TRUE(load());
    struct Case {
        QString query;
        QStringList tiles;
    };
    const Case cases[] = {
        {QStringLiteral("o"), {"Backup Photos", "Deploy", "Sync Notes"}},
        {QStringLiteral("NOTES"), {"Sync Notes"}},
        {QStringLiteral(" "), {"Backup Photos", "Sync Notes"}},
        {QStringLiteral("zzz"), {}},
        {QString(), {"Backup Photos", "Deploy", "Sync Notes"}},
    };
    for (const Case& c : cases) {
        session.setQuery(c.query);
        host.settle();
        EXPECT_EQ(tiles(), c.tiles) << c.query.toStdString();
        // A search that finds nothing leaves an empty grid, not the empty state.
        EXPECT_TRUE(shows("shortcutsGrid"));
        EXPECT_FALSE(shows("shortcutsEmpty"));
    }
    // The search field shows the session's text.
    session.setQuery(QStringLiteral("Dep"));
    host.settle();
    EXPECT_EQ(item("shortcutsSearch")->property("text").toString(), QStringLiteral("Dep"));
}

TEST_F(ShortcutsViewUi, ATileRunsItsShortcutAndClicksWhileItRunsDoNothing)
{
    tool.setNames({"Backup", "Sync"});
    ASSERT_TRUE(load());
    host.click(tile("Backup"));
    EXPECT_EQ(tool.runs, QStringList{"Backup"});
    EXPECT_TRUE(tile("Backup")->property("isSelected").toBool());
    EXPECT_FALSE(tile("Sync")->property("isSelected").toBool());
    // Whether the tile's icon of this name shows.
    const auto shownIn = [&](const char* name, const char* icon) {
        for (QQuickItem* found : host.items(QString::fromLatin1(icon))) {
            if (tile(name)->isAncestorOf(found))
                return found->isVisible();
        }
        return false;
    };
    // The running tile spins, under the pointer too; the other shows its play symbol.
    EXPECT_TRUE(shownIn("Backup", "tileSpinner"));
    EXPECT_FALSE(shownIn("Backup", "tilePlay"));
    EXPECT_TRUE(shownIn("Sync", "tilePlay"));
    EXPECT_FALSE(shownIn("Sync", "tileSpinner"));

    // More clicks while it runs (the rest of a double click) change nothing.
    host.click(tile("Backup"));
    host.click(tile("Backup"));
    EXPECT_EQ(tool.runs, QStringList{"Backup"});
    EXPECT_TRUE(tool.isRunning(QStringLiteral("Backup")));
    EXPECT_TRUE(tile("Backup")->property("isSelected").toBool());
    tool.finish(QStringLiteral("Backup"), 0);
    host.settle();
    EXPECT_FALSE(tile("Backup")->property("isSelected").toBool());
    EXPECT_FALSE(shows("shortcutsError"));

    // A failed run shows its message beside the buttons until the next run starts.
    host.click(tile("Sync"));
    tool.finish(QStringLiteral("Sync"), 1);
    host.settle();
    EXPECT_TRUE(shows("shortcutsError"));
    EXPECT_EQ(item("shortcutsError")->property("text").toString(), QStringLiteral("“Sync” failed to run."));
    host.click(tile("Backup"));
    EXPECT_FALSE(shows("shortcutsError"));
}

TEST_F(ShortcutsViewUi, FailureAndEmptyStates)
{
    tool.setNames({"Backup"});
    ASSERT_TRUE(load());
    EXPECT_TRUE(shows("shortcutsGrid"));

    // A failed refresh replaces the grid, although the names are still known.
    tool.setListing(ShortcutRunner::Output{1, QString()});
    host.click(item("refreshShortcuts"));
    EXPECT_TRUE(shows("shortcutsFailed"));
    EXPECT_FALSE(shows("shortcutsGrid"));

    tool.setNames({});
    host.click(item("refreshShortcuts"));
    EXPECT_TRUE(shows("shortcutsEmpty"));
    EXPECT_FALSE(shows("shortcutsFailed"));

    host.click(item("openShortcutsFolder"));
    host.click(item("emptyOpenFolder"));
    EXPECT_EQ(tool.reveals, 2);
}

