#include "notch/NotchHeader.hpp"
#include "shell/ToolSettings.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

QStringList headerToolNames(const QList<Tool>& tools)
{
    QStringList result;
    for (Tool tool : tools)
        result << tool.rawValue();
    return result;
}

std::unique_ptr<ToolSettings> settings(QString selected = "shelf", QSet<QString> disabled = {})
{
    return std::make_unique<ToolSettings>(std::make_unique<MemoryToolSettingsStore>(
        ToolSettingsStore::defaultOrderNames(), std::move(disabled), std::move(selected)));
}

} // namespace

TEST(NotchHeader, SideWidthAndTabCapacity)
{
    struct Case {
        const char* name;
        double panel;
        double notch;
        double side;
        int capacity;
    };
    const Case cases[] = {
        {"640 panel, 180 virtual notch", 640, 180, 202, 7},
        {"large 760 panel", 760, 180, 262, 9},
        {"expanded 800 panel", 800, 180, 282, 10},
        {"640 panel, 200 housing", 640, 200, 192, 6},
        {"760 panel, 200 housing", 760, 200, 252, 9},
        {"floor of 80", 300, 180, 80, 2},
        {"exactly three", 400, 180, 82, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(NotchHeader::sideWidth(c.panel, 16, c.notch), c.side);
        EXPECT_EQ(NotchHeader::tabCapacity(NotchHeader::sideWidth(c.panel, 16, c.notch)), c.capacity);
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(NotchHeader::sideWidth(nan, 16, 180), 80);
    EXPECT_EQ(NotchHeader::tabCapacity(nan), 2);
    EXPECT_EQ(NotchHeader::tabCapacity(0), 2);
}

TEST(NotchHeader, TabsKeepTheSelectedToolAndTheGridListsTheRest)
{
    struct Case {
        const char* name;
        QString selected;
        int capacity;
        QStringList tabs;
    };
    const Case cases[] = {
        {"capacity 7, first selected", "shelf", 7, {"shelf", "clipboard", "nowPlaying", "timers", "quickNote", "todos"}},
        {"capacity 7, tenth selected", "stocks", 7,
         {"shelf", "clipboard", "nowPlaying", "timers", "quickNote", "stocks"}},
        {"capacity 4, ninth selected", "weather", 4, {"shelf", "clipboard", "weather"}},
        {"capacity 2, a single tab with the selection", "emoji", 2, {"emoji"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tools = settings(c.selected);
        const ToolSplit split = tools->split(c.capacity);
        EXPECT_EQ(headerToolNames(split.visible), c.tabs);
        // The grid: exactly the enabled tools without a tab, in the user's order.
        QStringList expected;
        for (Tool tool : tools->enabledTools()) {
            if (!split.visible.contains(tool))
                expected << tool.rawValue();
        }
        EXPECT_EQ(headerToolNames(NotchHeader::overflowTools(*tools, c.capacity)), expected);
        EXPECT_EQ(split.visible.size() + expected.size(), tools->enabledTools().size());
    }
}

TEST(NotchHeader, NoGridWhenEveryToolHasATab)
{
    QSet<QString> disabled;
    for (Tool tool : Tool::allCases())
        disabled << tool.rawValue();
    disabled -= QSet<QString>{"shelf", "clipboard", "todos", "weather", "emoji", "system"};
    auto tools = settings("weather", disabled);
    EXPECT_TRUE(NotchHeader::overflowTools(*tools, 6).isEmpty());
    EXPECT_EQ(tools->split(6).visible.size(), 6);
    // Two enabled tools at the floor capacity both get a tab.
    disabled << "todos" << "weather" << "emoji" << "system";
    auto two = settings("clipboard", disabled);
    EXPECT_EQ(headerToolNames(two->split(2).visible), (QStringList{"shelf", "clipboard"}));
    EXPECT_TRUE(NotchHeader::overflowTools(*two, 2).isEmpty());
}

TEST(NotchHeader, ButtonsFollowThePage)
{
    using CT = NotchHeader::ContentType;
    auto ids = [](const QList<NotchHeader::Button>& buttons) {
        QStringList result;
        for (const auto& b : buttons)
            result << b.id;
        return result;
    };
    auto plain = NotchHeader::buttons({false, false, false, CT::normal, false});
    EXPECT_EQ(ids(plain), (QStringList{"pin", "search", "menu"}));
    EXPECT_EQ(plain[0], (NotchHeader::Button{"pin", "pin", false, "Keep open", false}));
    EXPECT_EQ(plain[1], (NotchHeader::Button{"search", "magnifyingglass", false, "Quick Search (Ctrl+K)", false}));
    EXPECT_EQ(plain[2], (NotchHeader::Button{"menu", "ellipsis", false, "Menu", false}));

    auto expandable = NotchHeader::buttons({true, false, true, CT::normal, true});
    EXPECT_EQ(ids(expandable), (QStringList{"pin", "expand", "search", "menu"}));
    EXPECT_EQ(expandable[0].help, "Unpin panel");
    EXPECT_TRUE(expandable[0].on);
    EXPECT_EQ(expandable[1],
              (NotchHeader::Button{"expand", "arrow.up.left.and.arrow.down.right", false, "Expand panel", false}));
    EXPECT_EQ(expandable[3], (NotchHeader::Button{"menu", "ellipsis", false, "Menu · Update available", true}));

    auto expanded = NotchHeader::buttons({false, true, true, CT::normal, false});
    EXPECT_EQ(expanded[1],
              (NotchHeader::Button{"expand", "arrow.down.right.and.arrow.up.left", true, "Compact panel", false}));

    EXPECT_TRUE(NotchHeader::buttons({false, false, false, CT::search, false})[1].on);
    EXPECT_TRUE(NotchHeader::buttons({false, false, false, CT::menu, false})[2].on);
}

TEST(NotchHeader, TitlesOfThePagesWithoutTabs)
{
    using CT = NotchHeader::ContentType;
    EXPECT_TRUE(NotchHeader::showsTabs(CT::normal));
    EXPECT_TRUE(NotchHeader::showsTabs(CT::tools));
    EXPECT_FALSE(NotchHeader::showsTabs(CT::menu));
    EXPECT_EQ(NotchHeader::title(CT::search, "Quillmaren"), "Quick Search");
    EXPECT_EQ(NotchHeader::title(CT::settings, "Quillmaren"), "Settings");
    EXPECT_EQ(NotchHeader::title(CT::menu, "Quillmaren"), "Quillmaren");
    EXPECT_EQ(NotchHeader::titleVersion(CT::settings, "0.1.0"), "0.1.0");
    EXPECT_EQ(NotchHeader::titleVersion(CT::settings, ""), "");
    EXPECT_EQ(NotchHeader::titleVersion(CT::menu, "0.1.0"), "");
}
