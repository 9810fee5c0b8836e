#include "ManualScheduler.hpp"
#include "ShelfTesting.hpp"
#include "TestPanel.hpp"
#include "notch/NotchMenuModel.hpp"
#include "shell/ToolSettings.hpp"

#include <gtest/gtest.h>

namespace {

QStringList enabledIds(const QList<NotchMenu::Tile>& tiles)
{
    QStringList result;
    for (const auto& tile : tiles) {
        if (tile.enabled)
            result << tile.id;
    }
    return result;
}

struct MenuFixture {
    TestPanel panel;
    ToolSettings& tools = *panel.tools();
    NotchViewModel& vm = *panel.vm();
    NotchMenuModel menu;
    QStringList hooks;

    MenuFixture()
    {
        panel.setSelected(QStringLiteral("weather"));
        vm.notchOpen(NotchViewModel::OpenReason::click);
        vm.toggleMenu();
        menu.setPanel(&vm);
        menu.setTools(&tools);
        menu.clearShelf = [this] { hooks << "clearShelf"; };
        menu.checkForUpdates = [this] { hooks << "checkForUpdates"; };
        menu.activateApplication = [this] { hooks << "activate"; };
        menu.setServices(panel.services());
    }
};

} // namespace

TEST(NotchMenu, TilesAndWhenTheyAreEnabled)
{
    using NotchMenu::Tile;
    const auto idle = NotchMenu::tiles({});
    ASSERT_EQ(idle.size(), 4);
    EXPECT_EQ(idle[0], (Tile{"settings", "gearshape", "Settings", "primary", true}));
    EXPECT_EQ(idle[1], (Tile{"update", "arrow.triangle.2.circlepath", "Check for Updates", "primary", false}));
    EXPECT_EQ(idle[2], (Tile{"clearShelf", "trash", "Clear Shelf", "red", false}));
    EXPECT_EQ(idle[3], (Tile{"quit", "power", "Quit", "red", true}));

    const auto update = NotchMenu::tiles({QStringLiteral("2.0"), true, 3, true});
    EXPECT_EQ(update[1], (Tile{"update", "arrow.down.circle", "Update to 2.0", "primary", true}));
    EXPECT_EQ(enabledIds(update), (QStringList{"settings", "update", "clearShelf", "quit"}));

    // Clearing while the shelf tool is disabled would put the items behind an undo on a page the
    // user cannot open, so the tile stays disabled.
    EXPECT_EQ(enabledIds(NotchMenu::tiles({std::nullopt, true, 3, false})), (QStringList{"settings", "update", "quit"}));
    EXPECT_EQ(NotchMenu::tileOpacity(false), 0.4);
    EXPECT_EQ(NotchMenu::tileOpacity(true), 1);
}

TEST(NotchMenu, ClearShelfEmptiesTheShelfAndShowsItsPage)
{
    MenuFixture f;
    f.menu.activate("clearShelf");
    EXPECT_TRUE(f.hooks.isEmpty()) << "disabled with an empty shelf";

    f.menu.setShelfItemCount(3);
    f.menu.activate("clearShelf");
    EXPECT_EQ(f.hooks, QStringList{"clearShelf"});
    EXPECT_EQ(f.tools.selectedTool(), Tool(Tool::shelf));
    EXPECT_EQ(f.vm.contentType(), NotchViewModel::ContentType::normal);
}

TEST(NotchMenu, ClearShelfMovesTheShelfIntoItsUndoBuffer)
{
    MenuFixture f;
    f.menu.clearShelf = nullptr;
    // The container's shelf is the process's own.
    TrayDrop& shelf = *f.panel.services()->shelf();
    ASSERT_EQ(&shelf, &TrayDrop::shared());
    const QList<TrayDrop::DropItem> before = shelf.items();
    TrayDrop::DropItem a, b;
    a.id = QUuid::createUuid();
    a.fileName = "a.txt";
    b.id = QUuid::createUuid();
    b.fileName = "b.txt";
    shelf.setItems({a, b});
    f.menu.setShelfItemCount(shelf.itemCount());
    f.menu.activate("clearShelf");
    EXPECT_TRUE(shelf.items().isEmpty());
    EXPECT_EQ(shelf.deletedCount(), 2);
    EXPECT_EQ(f.tools.selectedTool(), Tool(Tool::shelf));
    shelf.restore();
    EXPECT_EQ(shelf.items(), (QList<TrayDrop::DropItem>{a, b}));
    shelf.setItems(before);
}

TEST(NotchMenu, ClearShelfFollowsTheShelfTool)
{
    MenuFixture f;
    f.menu.setShelfItemCount(2);
    f.tools.setEnabled(Tool::shelf, false);
    EXPECT_FALSE(f.menu.tiles()[2].enabled);
    f.menu.activate("clearShelf");
    EXPECT_TRUE(f.hooks.isEmpty());
    EXPECT_EQ(f.vm.contentType(), NotchViewModel::ContentType::menu);

    f.tools.setEnabled(Tool::shelf, true);
    EXPECT_TRUE(f.menu.tiles()[2].enabled);
}

TEST(NotchMenu, QuitClosesFirstAndEndsAQuarterSecondLater)
{
    MenuFixture f;
    f.menu.activate("quit");
    EXPECT_EQ(f.vm.status(), NotchViewModel::Status::closed);
    f.panel.scheduler.advance(0.2);
    EXPECT_EQ(f.panel.test.quits, 0);
    // The page that asked goes away with the closed panel; the quit does not.
    f.menu.setServices(nullptr);
    f.panel.scheduler.advance(0.05);
    EXPECT_EQ(f.panel.test.quits, 1);
}

TEST(NotchMenu, SettingsAndUpdateTiles)
{
    MenuFixture f;
    f.menu.activate("settings");
    EXPECT_EQ(f.vm.contentType(), NotchViewModel::ContentType::settings);

    f.menu.activate("update");
    EXPECT_TRUE(f.hooks.isEmpty()) << "disabled while the updater cannot check";
    f.menu.setCanCheckForUpdates(true);
    f.menu.setAvailableVersion(QStringLiteral("2.0"));
    EXPECT_EQ(f.menu.tiles()[1].title, "Update to 2.0");
    f.menu.activate("update");
    EXPECT_EQ(f.vm.status(), NotchViewModel::Status::closed);
    EXPECT_EQ(f.hooks, (QStringList{"activate", "checkForUpdates"}));

    f.menu.setAvailableVersion(QVariant());
    EXPECT_EQ(f.menu.tiles()[1].title, "Check for Updates");
}
