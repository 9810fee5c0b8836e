#include "notch/NotchContent.hpp"

#include <gtest/gtest.h>

TEST(NotchContent, PageByContentType)
{
    using CT = NotchContent::ContentType;
    EXPECT_EQ(NotchContent::pageKind(CT::normal), "tool");
    EXPECT_EQ(NotchContent::pageKind(CT::menu), "menu");
    EXPECT_EQ(NotchContent::pageKind(CT::settings), "settings");
    EXPECT_EQ(NotchContent::pageKind(CT::tools), "tools");
    EXPECT_EQ(NotchContent::pageKind(CT::search), "search");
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
