#include "FakeNotchPanel.hpp"
#include "notch/NotchContent.hpp"
#include "shell/ToolSettings.hpp"

#include <gtest/gtest.h>

TEST(NotchContent, PageByContentType)
{
    using CT = NotchContent::ContentType;
    EXPECT_EQ(NotchContent::pageKind(CT::normal), "tool");
    EXPECT_EQ(NotchContent::pageKind(CT::menu), "menu");
    EXPECT_EQ(NotchContent::pageKind(CT::settings), "settings");
    EXPECT_EQ(NotchContent::pageKind(CT::tools), "tools");
    EXPECT_EQ(NotchContent::pageKind(CT::search), "search");
    // Every tool has a page of its own.
    QSet<QString> paths;
    for (Tool tool : Tool::allCases())
        paths << NotchContent::toolPagePath(tool);
    EXPECT_EQ(paths.size(), Tool::count);
}

TEST(NotchContent, NoticeBarWinsOverTheTip)
{
    EXPECT_EQ(NotchContent::barKind(true, true), "notice");
    EXPECT_EQ(NotchContent::barKind(false, true), "tip");
    EXPECT_EQ(NotchContent::barKind(false, false), "");
    EXPECT_EQ(NotchContent::barHeight("notice"), 28);
    EXPECT_EQ(NotchContent::barHeight("tip"), 44);
    EXPECT_EQ(NotchContent::barHeight(""), 0);
}

TEST(NotchContent, StartingAFocusSessionOpensTheTimers)
{
    struct Case {
        const char* name;
        std::optional<QString> title;
        const char* notice;
    };
    const Case cases[] = {
        {"with a title", QStringLiteral("Write report"), "Focus started for Write report"},
        {"without one", std::nullopt, "Focus started for your task"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ToolSettings tools(std::make_unique<MemoryToolSettingsStore>(
            ToolSettingsStore::defaultOrderNames(), QSet<QString>{"timers"}, QStringLiteral("todos")));
        FakeNotchPanel panel;
        panel.m_status = 1;
        panel.m_contentType = 3;
        NotchContent::openTimers(tools, &panel, c.title);
        EXPECT_TRUE(tools.isEnabled(Tool::timers));
        EXPECT_EQ(tools.selectedTool(), Tool(Tool::timers));
        EXPECT_EQ(panel.m_contentType, 0);
        EXPECT_EQ(panel.m_visibleNotice.toString(), QLatin1String(c.notice));
        EXPECT_EQ(Tools::fromVariant(panel.noticeTool), Tool(Tool::timers));
    }
}
