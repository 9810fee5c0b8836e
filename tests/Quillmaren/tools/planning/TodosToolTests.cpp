#include "TestPanel.hpp"
#include "shell/ToolSettings.hpp"
#include "tools/planning/TodosTool.hpp"

#include <gtest/gtest.h>

TEST(TodosTool, StartingAFocusSessionOpensTheTimers)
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
        TestPanel panel;
        ToolSettings& tools = *panel.tools();
        NotchViewModel& vm = *panel.vm();
        tools.select(Tool::todos);
        tools.setEnabled(Tool::timers, false);
        vm.notchOpen(NotchViewModel::OpenReason::click);
        vm.toggleTools();
        TodosTool::openTimers(tools, vm, c.title);
        EXPECT_TRUE(tools.isEnabled(Tool::timers));
        EXPECT_EQ(tools.selectedTool(), Tool(Tool::timers));
        EXPECT_EQ(vm.contentType(), NotchViewModel::ContentType::normal);
        EXPECT_EQ(vm.visibleNotice(), QString::fromLatin1(c.notice)) << "shown on the timers page";
    }
}
