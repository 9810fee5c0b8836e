#include "ManualScheduler.hpp"
#include "notch/NotchActivityModel.hpp"
#include "NowPlayingTrack.hpp"
#include "shell/ToolSettings.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"
#include "tools/planning/ReminderItem.hpp"

#include <QDateTime>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

constexpr int closed = 0;
constexpr int opened = 1;

struct ModelFixture {
    TemporaryHome home;
    UserDefaults defaults{home.configHome() + QStringLiteral("/test.conf")};
    ManualScheduler scheduler;
    ToolSettings tools{std::make_unique<MemoryToolSettingsStore>()};
    NotchActivityModel model{defaults, scheduler, scheduler};

    ModelFixture() { model.setTools(&tools); }

    QVariantMap meetingIn(double seconds, bool allDay = false)
    {
        return {{"title", "Standup"}, {"start", (scheduler.now() + seconds).toDateTime()}, {"isAllDay", allDay}};
    }

    QVariant runningTimer(PomodoroPhase phase)
    {
        PomodoroTimer timer{PomodoroConfig(1500, 300, 900, 4, false)};
        timer.phase = phase;
        timer.start(scheduler.now());
        return QVariant::fromValue(timer);
    }
};

} // namespace

TEST(NotchActivityModel, ReadsLooselyTypedServiceValues)
{
    ModelFixture f;
    EXPECT_EQ(f.model.kindName(), "");

    NowPlayingTrack track;
    track.title = "Song";
    track.isPlaying = true;
    f.model.setTrack(QVariant::fromValue(track));
    EXPECT_EQ(f.model.kindName(), "music");
    EXPECT_EQ(f.model.musicAccessibilityLabel(), "Playing: Song");
    EXPECT_EQ(Tools::fromVariant(f.model.tapTool()), Tool(Tool::nowPlaying));

    f.model.setLowBatteryPercent(7);
    EXPECT_EQ(f.model.kindName(), "battery");
    EXPECT_EQ(f.model.batteryColorName(), "red");
    EXPECT_EQ(f.model.batteryText(), "7%");
    EXPECT_EQ(Tools::fromVariant(f.model.tapTool()), Tool(Tool::system));

    f.model.setDueReminder(QVariantMap{{"title", "Call Sam"}, {"due", (f.scheduler.now() + 120).toDateTime()}});
    EXPECT_EQ(f.model.kindName(), "activityText");
    EXPECT_EQ(f.model.textSymbol(), "bell");
    EXPECT_FALSE(f.model.textIsMeeting());

    // The services container's own reminder record.
    ReminderItem reminder;
    reminder.title = "Pay rent";
    reminder.due = f.scheduler.now() + 200;
    f.model.setDueReminder(QVariant::fromValue(reminder));
    EXPECT_EQ(f.model.textTitle(), "Pay rent");
    reminder.due.reset();
    f.model.setDueReminder(QVariant::fromValue(reminder));
    EXPECT_EQ(f.model.kindName(), "battery") << "a reminder without a due date gives no text";

    f.model.setUpcomingEvent(f.meetingIn(300, true));
    EXPECT_EQ(f.model.textTitle(), "Standup");
    EXPECT_EQ(f.model.text(), "All day");
    EXPECT_TRUE(f.model.textIsMeeting());
    EXPECT_EQ(Tools::fromVariant(f.model.tapTool()), Tool(Tool::calendar));

    f.model.setTimer(f.runningTimer(PomodoroPhase::focus));
    EXPECT_EQ(f.model.kindName(), "timer");
    EXPECT_FALSE(f.model.tapTool().isValid());

    // Undefined values clear the item again.
    f.model.setTimer({});
    f.model.setUpcomingEvent({});
    f.model.setDueReminder({});
    f.model.setLowBatteryPercent({});
    EXPECT_EQ(f.model.kindName(), "music");
}

TEST(NotchActivityModel, FollowsTheToolsAndTheCompactSetting)
{
    ModelFixture f;
    f.model.setUpcomingEvent(f.meetingIn(300));
    EXPECT_EQ(f.model.wingWidth(), 100);

    QSignalSpy changed(&f.model, &NotchActivityModel::itemChanged);
    f.defaults.setValue("compactActivity", true);
    EXPECT_EQ(f.model.wingWidth(), 80);
    EXPECT_EQ(f.model.badgeWingWidth(), 34);
    EXPECT_EQ(changed.count(), 1);

    f.tools.setEnabled(Tool::calendar, false);
    EXPECT_EQ(f.model.kindName(), "");
    EXPECT_EQ(f.model.wingWidth(), 0);
}

TEST(NotchActivityModel, HoverAreaKeepsTheLastClosedWingWhileOpen)
{
    ModelFixture f;
    f.model.setLowBatteryPercent(15);
    EXPECT_EQ(f.model.closedWingWidth(), 44);

    f.model.setStatus(opened);
    EXPECT_EQ(f.model.wingWidth(), 0);
    EXPECT_EQ(f.model.closedWingWidth(), 44);
    // A change while open is not taken over ...
    f.model.setUpcomingEvent(f.meetingIn(300));
    EXPECT_EQ(f.model.closedWingWidth(), 44);
    // ... until the panel closes again.
    f.model.setStatus(closed);
    EXPECT_EQ(f.model.closedWingWidth(), 100);
}

TEST(NotchActivityModel, TimerBadgeTicksWhileItShows)
{
    ModelFixture f;
    f.model.setTimer(f.runningTimer(PomodoroPhase::shortBreak));
    EXPECT_EQ(f.model.timerColorName(), "green");
    const QString first = f.model.timerText();
    EXPECT_EQ(f.model.timerProgress(), 0);

    // Redrawn once a second, as the countdown changes, and never in between.
    QSignalSpy texts(&f.model, &NotchActivityModel::timerTextChanged);
    QSignalSpy rings(&f.model, &NotchActivityModel::timerProgressChanged);
    f.scheduler.advance(0.9);
    EXPECT_EQ(texts.count(), 0);
    EXPECT_EQ(f.model.timerText(), first);
    f.scheduler.advance(0.2);
    EXPECT_EQ(texts.count(), 1);
    EXPECT_NE(f.model.timerText(), first);
    QString previous = f.model.timerText();
    for (int second = 2; second <= 5; ++second) {
        f.scheduler.advance(1);
        EXPECT_EQ(texts.count(), second);
        EXPECT_NE(f.model.timerText(), previous) << second;
        previous = f.model.timerText();
    }
    // The ring moved in 128 steps of a 300 s break: twice in those five seconds.
    EXPECT_EQ(rings.count(), 2);
    EXPECT_DOUBLE_EQ(f.model.timerProgress(), 2.0 / 128);

    // Opening the panel hides the badge and stops the ticking.
    f.model.setStatus(opened);
    texts.clear();
    f.scheduler.advance(1);
    EXPECT_EQ(texts.count(), 0);
}

TEST(NotchActivityModel, MeetingLeavesTheNotchWhenItStarts)
{
    ModelFixture f;
    f.model.setLowBatteryPercent(12);
    f.model.setUpcomingEvent(f.meetingIn(90));
    EXPECT_EQ(f.model.kindName(), "activityText");
    f.scheduler.advance(89);
    EXPECT_EQ(f.model.kindName(), "activityText");
    f.scheduler.advance(1);
    EXPECT_EQ(f.model.kindName(), "battery");
    EXPECT_EQ(f.model.closedWingWidth(), 44);
}
