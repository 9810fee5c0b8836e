// Focus noise in the real program: with brown noise chosen, starting the focus timer on the
// timers page plays it into the test session's sound server (a PulseAudio null sink), whose
// monitor hears it; before the start the monitor hears silence.
#include "ChildProcess.hpp"
#include "MonitorRecorder.hpp"
#include "ProgramPanel.hpp"
#include "ProgramUnderTest.hpp"
#include "ScreenPictures.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/Places.hpp"
#include "TemporaryHome.hpp"
#include "XTestDriver.hpp"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace {

constexpr int soundPatience = ChildProcess::patience;
constexpr qint64 halfASecond = 44100 / 2; // frames

} // namespace

TEST(FocusSoundX11, StartingTheFocusTimerPlaysTheChosenNoise)
{
    if (QMediaDevices::defaultAudioOutput().isNull())
        GTEST_SKIP() << "this session has no audio output (quill test starts a PulseAudio null sink; it could not start here)";
    XTestDriver pointer;
    ASSERT_TRUE(pointer.isAvailable());
    TemporaryHome home;
    ASSERT_TRUE(ProgramUnderTest::prepareProfile(QStringLiteral("timers")));
    ASSERT_TRUE(AtomicFile::write(
        App::supportDirectory() + QStringLiteral("/Timers/settings.json"),
        R"({"config":{"focus":1500,"shortBreak":300,"longBreak":900,"sessionsBeforeLongBreak":4,"autoStartNext":false},)"
        R"("sound":"brown","volume":0.5})"));
    // Resting on the notch: the panel that opens by itself stays open under the pointer.
    const QRect display = QGuiApplication::primaryScreen()->geometry();
    pointer.moveTo(display.center().x(), display.y() + 8);
    ProgramUnderTest program;
    ASSERT_TRUE(program.started());

    AccessibleTree& tree = program.tree();
    const auto start = tree.waitForStill(AccessibleTree::named(QStringLiteral("Start"), QStringLiteral("push button")),
                                         soundPatience);
    ASSERT_TRUE(start) << "the timer's start button; on screen:\n" << tree.lastRead().toStdString();
    {
        MonitorRecorder silence;
        ASSERT_TRUE(silence.available()) << "parec is missing";
        ASSERT_TRUE(silence.start());
        ASSERT_TRUE(QTest::qWaitFor([&] { return silence.frames() >= halfASecond; }, soundPatience));
        EXPECT_LT(silence.rms(), 0.001) << "nothing plays before the timer starts";
    }

    MonitorRecorder monitor;
    ASSERT_TRUE(monitor.start());
    ProgramPanel::click(pointer, start->centre());
    EXPECT_TRUE(QTest::qWaitFor([&] { return monitor.frames() >= 2 * halfASecond && monitor.rms() > 0.005; }, soundPatience))
        << "the sink's monitor heard " << monitor.frames() << " frames at RMS " << monitor.rms();
    std::cout << "[ measured ] the sink's monitor: RMS " << monitor.rms() << " over " << monitor.frames() << " frames\n";
    // The clock runs: the button pauses now, and the countdown has left 25:00.
    EXPECT_TRUE(tree.waitUntil(
        [](const AccessibleTree::Items& items) {
            return std::any_of(items.begin(), items.end(), AccessibleTree::named(QStringLiteral("Pause"), QStringLiteral("push button")))
                && std::any_of(items.begin(), items.end(), [](const AccessibleItem& item) {
                       return item.role == QLatin1String("label") && item.name.contains(u':')
                           && item.name != QLatin1String("25:00");
                   });
        },
        soundPatience))
        << "on screen:\n" << tree.lastRead().toStdString();
    ScreenPictures::keepAsIs(QStringLiteral(QUILLMAREN_SCREENSHOTS), QStringLiteral("timers-running"));
    EXPECT_TRUE(program.quit());
}
