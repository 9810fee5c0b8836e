// Which monitor of the server's list is a screen's display, and its frame in Qt's coordinates.
#include "platform/linux/X11Monitors.hpp"

#include <QDebug>

#include <gtest/gtest.h>

TEST(X11Monitors, AScreensFrameIsItsNamesMonitorScaledAsQtScalesScreens)
{
    // As `xrandr --setmonitor` leaves them beside the outputs' own, and the server's whole screen.
    const QList<X11Monitors::Monitor> monitors = {
        {"LEFT", {0, 0, 1920, 1080}},
        {"RIGHT", {1920, 0, 1280, 720}},
        {"screen", {0, 0, 3840, 1080}},
        {"", {0, 0, 640, 480}}, // a name the server could not tell
    };
    struct Case {
        const char* name;
        qreal ratio;
        std::optional<QRect> frame;
    };
    const Case cases[] = {
        {"RIGHT", 1, QRect(1920, 0, 1280, 720)},
        {"LEFT", 1, QRect(0, 0, 1920, 1080)},
        // Qt keeps a scaled screen's origin in device pixels and divides its size only.
        {"RIGHT", 1.5, QRect(1920, 0, 853, 480)},
        {"LEFT", 2, QRect(0, 0, 960, 540)},
        {"right", 1, std::nullopt}, // names are told apart by case, as the server does
        {"HDMI-1", 1, std::nullopt},
        {"", 1, std::nullopt},
        {"LEFT", 0, QRect(0, 0, 1920, 1080)}, // no ratio known: unscaled
    };
    for (const Case& c : cases) {
        const std::optional<QRect> frame = X11Monitors::frameOf(monitors, QString::fromLatin1(c.name), c.ratio);
        EXPECT_EQ(frame, c.frame) << c.name << " at " << c.ratio << ": "
                                  << qPrintable(frame ? QDebug::toString(*frame) : QStringLiteral("none"));
    }
}
