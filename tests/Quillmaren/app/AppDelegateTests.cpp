#include "app/AppDelegate.hpp"

#include <gtest/gtest.h>

TEST(AppDelegate, PanelFrameIsTheTopOfTheScreenAtMost640High)
{
    struct Case {
        QRect screen;
        QRect frame;
    };
    const Case cases[] = {
        {{0, 0, 1728, 1117}, {0, 0, 1728, 640}},
        {{0, 0, 800, 600}, {0, 0, 800, 600}},
        {{1920, -200, 1280, 1024}, {1920, -200, 1280, 640}},
        {{0, 0, 1024, 640}, {0, 0, 1024, 640}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppDelegate::panelFrame(c.screen), c.frame) << c.screen.height();
}

TEST(AppDelegate, OnlyTheLoginArgumentMarksALoginLaunch)
{
    EXPECT_TRUE(AppDelegate::launchedAtLogin({"quillmaren", "--login"}));
    EXPECT_FALSE(AppDelegate::launchedAtLogin({"quillmaren"}));
    EXPECT_FALSE(AppDelegate::launchedAtLogin({"--login"})) << "the program's own path is no argument";
    EXPECT_FALSE(AppDelegate::launchedAtLogin({"quillmaren", "--login=no", "login"}));
}
