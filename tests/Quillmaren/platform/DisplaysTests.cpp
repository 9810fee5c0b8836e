#include "platform/Displays.hpp"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

TEST(Displays, NotchSizeNeedsAnInsetAndBothSideAreas)
{
    struct Case {
        const char* what;
        Displays::TopEdge edge;
        QSizeF expected;
    };
    const Case cases[] = {
        {"housing", {1000, 30, 400.0, 400.0}, {200, 30}},
        {"no inset", {1000, 0, 400.0, 400.0}, {0, 0}},
        {"no right area", {1000, 30, 400.0, std::nullopt}, {0, 0}},
        {"no left area", {1000, 30, std::nullopt, 400.0}, {0, 0}},
        {"empty left area", {1000, 30, 0.0, 400.0}, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Displays::notchSize(c.edge), c.expected) << c.what;
}

TEST(Displays, LinuxScreensHaveNoHousingAndGetTheVirtualNotch)
{
    for (QScreen* screen : QGuiApplication::screens())
        EXPECT_EQ(Displays::hardwareNotchSize(screen), QSizeF(0, 0));
    EXPECT_EQ(Displays::virtualNotchSize(0), QSizeF(180, 24));
    EXPECT_EQ(Displays::virtualNotchSize(37), QSizeF(180, 37));
    EXPECT_GE(Displays::menuBarHeight(QGuiApplication::primaryScreen()), 0);
}

TEST(Displays, BuiltInOutputsAreTheLaptopPanels)
{
    const std::pair<const char*, bool> cases[] = {
        {"eDP-1", true}, {"eDP1", true}, {"LVDS-1", true}, {"DSI-1", true},
        {"HDMI-1", false}, {"DP-2", false}, {"VGA-1", false}, {"", false},
    };
    for (const auto& [name, builtIn] : cases)
        EXPECT_EQ(Displays::isBuiltInOutput(QString::fromLatin1(name)), builtIn) << name;
}
