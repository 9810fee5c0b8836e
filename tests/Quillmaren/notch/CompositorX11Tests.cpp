// The closed panel under compositing managers that draw shadows: the real program on an X server
// of its own, whose screen the test reads from the server's framebuffer file, exactly as the
// compositor left it (reading the screen through the X server would paint the redirected windows'
// own pixels over it).
#include "ChildProcess.hpp"
#include "OwnDisplay.hpp"
#include "ProgramUnderTest.hpp"
#include "TemporaryHome.hpp"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <iostream>

namespace {

bool installed(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

} // namespace

// On a screen of 16 or 30 bits the panel's window still has an alpha channel (a 32-bit one, which
// such servers offer beside their own): without it a compositing manager shows the panel as a black
// box, its corners, its shadow and the screen around the notch gone.
TEST(CompositorX11, ThePanelsWindowHasAnAlphaChannelOnScreensOfEveryDepth)
{
    if (!installed(QStringLiteral("Xvfb")))
        GTEST_SKIP() << "Xvfb is not installed";
    for (const int depth : {16, 24, 30}) {
        SCOPED_TRACE(depth);
        TemporaryHome home;
        ASSERT_TRUE(ProgramUnderTest::prepareProfile());
        OwnDisplay display(depth);
        ASSERT_TRUE(display.isReady());
        QProcess* program = display.start(QStringLiteral(QUILLMAREN_EXECUTABLE), {QStringLiteral("--login")});
        ASSERT_TRUE(program);
        std::vector<int> depths;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !(depths = display.shownWindowDepths(program->processId())).empty(); },
                                    ChildProcess::patience));
        for (const int shown : depths)
            EXPECT_EQ(shown, 32);
    }
}

TEST(CompositorX11, OutsideTheClosedNotchTheScreenKeepsItsColour)
{
    if (!installed(QStringLiteral("Xvfb")))
        GTEST_SKIP() << "Xvfb is not installed";
    struct Case {
        const char* name;
        QString windowManager; // empty: none
        QString compositor;
        QStringList arguments;
    };
    const Case cases[] = {
        // Shadows for every window.
        {"xcompmgr -c", {}, QStringLiteral("xcompmgr"), {QStringLiteral("-c")}},
        // Under a window manager that frames the panel, sparing dock windows.
        {"openbox, xcompmgr -c -C", QStringLiteral("openbox"), QStringLiteral("xcompmgr"),
         {QStringLiteral("-c"), QStringLiteral("-C")}},
        // Its built-in defaults with shadows on; it reads the panel's own word on shadows.
        {"picom -c", {}, QStringLiteral("picom"), {QStringLiteral("-c"), QStringLiteral("--config"), QStringLiteral("/dev/null")}},
    };
    const QPoint notch(OwnDisplay::size.width() / 2, 10);
    // Beside, below and far from the closed notch, all inside the panel's window (and away from
    // the pointer in the middle of the screen); the background is read below it.
    const QList<QPoint> outside{{10, 10},   {300, 100}, {notch.x(), 60},     {notch.x() - 160, 12},
                                {notch.x() + 160, 12},  {1270, 600},        {notch.x(), 300}};
    const QPoint background(10, OwnDisplay::size.height() - 10);
    constexpr quint32 backdropColour = 0x3366cc;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!installed(c.compositor) || (!c.windowManager.isEmpty() && !installed(c.windowManager))) {
            std::cout << "[ skipped  ] " << c.name << ": not installed\n";
            continue;
        }
        TemporaryHome home;
        ASSERT_TRUE(ProgramUnderTest::prepareProfile()); // no first-run flow over the screen
        OwnDisplay display;
        ASSERT_TRUE(display.isReady());
        if (!c.windowManager.isEmpty()) {
            ASSERT_TRUE(display.run(c.windowManager, {}));
            ASSERT_TRUE(QTest::qWaitFor([&] { return display.hasRootProperty("_NET_SUPPORTING_WM_CHECK"); },
                                        ChildProcess::patience));
        }
        // The compositor runs before the panel comes.
        ASSERT_TRUE(display.run(c.compositor, c.arguments));
        ASSERT_TRUE(QTest::qWaitFor([&] { return display.hasOwner("_NET_WM_CM_S0"); }, ChildProcess::patience));
        // A backdrop of one colour under everything, painted by the compositor.
        QProcess* backdrop = display.start(QStringLiteral(QUILLMAREN_TEST_CLIENT), {"backdrop", "#3366cc"});
        ASSERT_TRUE(backdrop);
        ASSERT_TRUE(QTest::qWaitFor([&] { return display.pixel(background) == backdropColour; }, ChildProcess::patience));
        ASSERT_TRUE(display.run(QStringLiteral(QUILLMAREN_EXECUTABLE), {QStringLiteral("--login")}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return display.pixel(notch) == quint32(0); }, ChildProcess::patience))
            << "the closed notch is drawn in black";

        // Once the picture stands still, the screen outside the notch is the background.
        QList<std::optional<quint32>> seen;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                QList<std::optional<quint32>> now;
                for (const QPoint& point : outside)
                    now << display.pixel(point);
                const bool still = now == seen;
                seen = now;
                return still;
            },
            ChildProcess::patience));
        for (qsizetype i = 0; i < outside.size(); ++i)
            EXPECT_EQ(seen[i], backdropColour) << "at " << outside[i].x() << "," << outside[i].y() << ": " << std::hex
                                               << seen[i].value_or(0);
    }
}
