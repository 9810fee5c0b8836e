#include "app/AppServices.hpp"
#include "FakePlatform.hpp"
#include "FakeServices.hpp"
#include "InlineWorkQueue.hpp"
#include "ManualClock.hpp"
#include "ManualScheduler.hpp"
#include "QtPrinters.hpp"
#include "shell/ToolSettings.hpp"
#include "shell/ToolSettingsStore.hpp"
#include "shell/UpdaterService.hpp"
#include "storage/PersistWriter.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"
#include "tools/planning/CalendarService.hpp"
#include "tools/planning/RemindersService.hpp"
#include "tools/planning/TimerService.hpp"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {
class AppServicesTest : public ::testing::Test {
protected:
    // `clock` is the wall clock; by default the scheduler's, which moves only with its timers.
    std::unique_ptr<AppServices> make(const Clock* clock = nullptr)
    {
        AppServices::Parts parts;
        parts.scheduler = &scheduler;
        parts.clock = clock ? clock : &scheduler;
        parts.defaults = &UserDefaults::standard();
        parts.toolStore = std::make_unique<MemoryToolSettingsStore>();
        parts.clipboard = clipboard = new FakeClipboardService;
        parts.notes = notes = new FakeNotesService;
        parts.calendar = calendar = new CalendarService(platform.calendars, CalendarService::Options{&scheduler, {}, &queue});
        RemindersService::Options reminderOptions;
        reminderOptions.queue = &queue;
        reminderOptions.clock = &scheduler;
        parts.reminders = reminders = new RemindersService(platform.calendars, std::move(reminderOptions));
        parts.updater = new UpdaterService(nullptr); // no update checks from tests
        return std::make_unique<AppServices>(platform, std::move(parts));
    }

    // Applies a change of the tool settings the way the container sees it: on the next turn.
    static void setToolEnabled(AppServices& services, Tool tool, bool enabled)
    {
        services.tools()->setEnabled(tool, enabled);
        QCoreApplication::processEvents();
    }

    static void setFlags(AppServices& services, bool activity, bool music, bool meeting, bool reminder, bool battery)
    {
        services.setShowNotchActivity(activity);
        services.setShowMusicStatus(music);
        services.setShowMeetingStatus(meeting);
        services.setShowReminderStatus(reminder);
        services.setShowBatteryStatus(battery);
    }

    CalendarStoreReminder reminderDueIn(const QString& id, std::optional<double> seconds)
    {
        CalendarStoreReminder reminder;
        reminder.identifier = id;
        reminder.title = id;
        if (seconds)
            reminder.due = scheduler.now() + *seconds;
        return reminder;
    }

    // The store's open reminders change (and it says so).
    void storeReminders(const QList<CalendarStoreReminder>& reminders)
    {
        platform.calendars.storedReminders = reminders;
        platform.calendars.change();
    }

    int reminderFetches() const { return platform.calendars.reminderFetches; }

    TemporaryHome home;
    ManualScheduler scheduler;
    InlineWorkQueue queue;
    FakePlatform platform;
    FakePowerSupply* power = &platform.power;
    FakeClipboardService* clipboard = nullptr;
    FakeNotesService* notes = nullptr;
    CalendarService* calendar = nullptr;
    RemindersService* reminders = nullptr;
};
} // namespace

TEST_F(AppServicesTest, FreshInstallationWantsEveryBadgeButMeetingsAndCreationStartsNothing)
{
    auto services = make();
    EXPECT_TRUE(services->showNotchActivity());
    EXPECT_TRUE(services->showMusicStatus());
    EXPECT_FALSE(services->showMeetingStatus());
    EXPECT_TRUE(services->showReminderStatus());
    EXPECT_TRUE(services->showBatteryStatus());
    EXPECT_TRUE(clipboard->calls.isEmpty());
    EXPECT_FALSE(services->nowPlaying()->isRunning());
    EXPECT_FALSE(services->isRefreshTimerRunning());
    EXPECT_FALSE(power->monitoring);
    EXPECT_EQ(scheduler.pendingCount(), 0);
    for (Tool tool : Tool::allCases())
        EXPECT_NE(services->toolSession(tool), nullptr);
    EXPECT_NE(services->toolSession(Tool::shelf), services->toolSession(Tool::clipboard));
}

TEST_F(AppServicesTest, StoredFlagsAreReadAndNonBooleanTextCountsAsOn)
{
    UserDefaults::standard().setValue(QStringLiteral("showNotchActivity"), false);
    UserDefaults::standard().setValue(QStringLiteral("showMusicStatus"), QStringLiteral("loud"));
    UserDefaults::standard().setValue(QStringLiteral("showMeetingStatus"), true);
    auto services = make();
    EXPECT_FALSE(services->showNotchActivity());
    EXPECT_TRUE(services->showMusicStatus());
    EXPECT_TRUE(services->showMeetingStatus());
}

TEST_F(AppServicesTest, NowPlayingTruthTable)
{
    struct Row {
        bool enabled, activityAndMusic, viewShown, running;
    };
    const Row rows[] = {
        {false, true, true, false},
        {true, true, false, true},
        {true, false, true, true},
        {true, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.enabled << row.activityAndMusic << row.viewShown);
        auto services = make();
        services->start();
        setToolEnabled(*services, Tool::nowPlaying, row.enabled);
        services->setShowMusicStatus(row.activityAndMusic);
        if (row.viewShown)
            services->beginMusicView();
        EXPECT_EQ(services->nowPlaying()->isRunning(), row.running);
    }
}

TEST_F(AppServicesTest, ActivityWatchesTruthTable)
{
    struct Row {
        bool activity, calendarAndMeeting, reminder, battery;
        bool monitorsUpcoming, reloads, timer, powerMonitoring;
    };
    const Row rows[] = {
        {false, true, true, true, false, false, false, false},
        {true, false, false, false, false, false, false, false},
        {true, false, false, true, false, false, true, true},
        {true, false, true, false, false, true, true, false},
        {true, false, true, true, false, true, true, true},
        {true, true, false, false, true, false, true, false},
        {true, true, false, true, true, false, true, true},
        {true, true, true, false, true, true, true, false},
        {true, true, true, true, true, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.activity << row.calendarAndMeeting << row.reminder << row.battery);
        auto services = make();
        services->start();
        setFlags(*services, row.activity, true, row.calendarAndMeeting, row.reminder, row.battery);
        const int reloadsBefore = reminderFetches();
        services->updateServices();
        EXPECT_EQ(calendar->monitorsUpcoming(), row.monitorsUpcoming);
        EXPECT_EQ(reminderFetches() > reloadsBefore, row.reloads);
        EXPECT_EQ(services->isRefreshTimerRunning(), row.timer);
        EXPECT_EQ(power->monitoring, row.powerMonitoring);
        EXPECT_EQ(services->isPowerMonitoring(), row.powerMonitoring);
    }
}

TEST_F(AppServicesTest, ToolSwitchesFollowTheSettingsOnTheNextTurn)
{
    auto services = make();
    services->start();
    services->setShowMeetingStatus(true);
    EXPECT_TRUE(clipboard->isPolling());
    EXPECT_TRUE(calendar->monitorsUpcoming());

    services->tools()->setEnabled(Tool::clipboard, false);
    EXPECT_TRUE(clipboard->isPolling()) << "the rules run on the next turn";
    QCoreApplication::processEvents();
    EXPECT_FALSE(clipboard->isPolling());

    // The calendar tool off: no meeting watch, but the timer stays for reminders and battery.
    setToolEnabled(*services, Tool::calendar, false);
    setToolEnabled(*services, Tool::reminders, false);
    EXPECT_FALSE(calendar->isEnabled());
    EXPECT_FALSE(calendar->monitorsUpcoming());
    EXPECT_FALSE(reminders->isEnabled());
    EXPECT_TRUE(services->isRefreshTimerRunning());
}

TEST_F(AppServicesTest, FlagAssignmentWritesAlwaysAndNotifiesOnChangeOnly)
{
    auto services = make();
    QSignalSpy changes(services.get(), &AppServices::showBatteryStatusChanged);
    // Before start only the user default is written.
    services->setShowBatteryStatus(false);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(UserDefaults::standard().value(QStringLiteral("showBatteryStatus")).toString(), "false");
    EXPECT_TRUE(clipboard->calls.isEmpty());
    EXPECT_EQ(scheduler.pendingCount(), 0);

    services->start();
    const int reloads = reminderFetches();
    UserDefaults::standard().remove(QStringLiteral("showBatteryStatus"));
    services->setShowBatteryStatus(false);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(UserDefaults::standard().value(QStringLiteral("showBatteryStatus")).toString(), "false");
    EXPECT_GT(reminderFetches(), reloads) << "the rules ran again";
}

TEST_F(AppServicesTest, DueReminderAtTheBoundaries)
{
    struct Case {
        std::optional<double> dueIn;
        bool due;
    };
    const Case cases[] = {{900, true}, {899.5, true}, {901, false}, {0, false}, {-60, false}, {std::nullopt, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dueIn ? *c.dueIn : -1);
        auto services = make();
        storeReminders({reminderDueIn(QStringLiteral("a"), c.dueIn)});
        services->start();
        ASSERT_EQ(services->dueReminder().has_value(), c.due);
        if (c.due) {
            EXPECT_EQ(services->dueReminder()->id, QStringLiteral("a"));
        }
    }

    // The first that qualifies in the service's order; a later refresh picks up one that came into range.
    auto services = make();
    storeReminders({reminderDueIn("past", -10), reminderDueIn("soon", 600), reminderDueIn("later", 700),
                    reminderDueIn("undated", std::nullopt)});
    services->start();
    EXPECT_EQ(services->dueReminder()->id, QStringLiteral("soon"));
    storeReminders({reminderDueIn("far", 930)});
    services->refreshActivity();
    EXPECT_FALSE(services->dueReminder());
    scheduler.advance(30);
    ASSERT_TRUE(services->dueReminder());
    EXPECT_EQ(services->dueReminder()->id, QStringLiteral("far"));

    // Two due at the same instant: the first in the list's order, which keeps the store's order.
    storeReminders({reminderDueIn("second", 300), reminderDueIn("first", 300), reminderDueIn("earlier", 200)});
    services->refreshActivity();
    EXPECT_EQ(services->dueReminder()->id, QStringLiteral("earlier"));
    storeReminders({reminderDueIn("second", 300), reminderDueIn("first", 300)});
    services->refreshActivity();
    EXPECT_EQ(services->dueReminder()->id, QStringLiteral("second"));

    // Disabled reminders or the badge off: none.
    setToolEnabled(*services, Tool::reminders, false);
    EXPECT_FALSE(services->dueReminder());
}

TEST_F(AppServicesTest, LowBatteryAtTheBoundaries)
{
    struct Case {
        double fraction;
        bool onAC;
        std::optional<int> low;
    };
    const Case cases[] = {
        {0.2, false, 20}, {0.125, false, 13}, {0.2001, false, std::nullopt}, {0.21, false, std::nullopt},
        {0.05, true, std::nullopt}, {0.0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        auto services = make();
        power->reading = BatteryReading{c.fraction, c.onAC};
        services->start();
        EXPECT_EQ(services->lowBatteryPercent(), c.low);
        EXPECT_FALSE(services->pluggedInPercent()) << "the first reading never shows plugged in";
    }
    auto services = make();
    power->reading.reset(); // no internal battery
    services->start();
    EXPECT_FALSE(services->lowBatteryPercent());
}

TEST_F(AppServicesTest, PluggedInShowsForSixSecondsAfterExternalPowerReturns)
{
    auto services = make();
    power->reading = BatteryReading{0.5, false};
    services->start();
    EXPECT_FALSE(services->pluggedInPercent());

    power->change(BatteryReading{0.567, true});
    EXPECT_EQ(services->pluggedInPercent(), 57);
    scheduler.advance(5.9);
    EXPECT_EQ(services->pluggedInPercent(), 57);
    scheduler.advance(0.1);
    EXPECT_FALSE(services->pluggedInPercent());

    // Out and in again within the six seconds: the new value for a fresh six seconds.
    power->change(BatteryReading{0.6, false});
    power->change(BatteryReading{0.6, true});
    scheduler.advance(4);
    power->change(BatteryReading{0.61, false});
    power->change(BatteryReading{0.62, true});
    EXPECT_EQ(services->pluggedInPercent(), 62);
    scheduler.advance(5.9);
    EXPECT_EQ(services->pluggedInPercent(), 62);
    scheduler.advance(0.1);
    EXPECT_FALSE(services->pluggedInPercent());

    // Staying on external power shows nothing again.
    power->change(BatteryReading{0.63, true});
    EXPECT_FALSE(services->pluggedInPercent());
}

TEST_F(AppServicesTest, TurningActivityOffClearsTheBadgesAtOnce)
{
    auto services = make();
    storeReminders({reminderDueIn("a", 60)});
    power->reading = BatteryReading{0.1, false};
    services->start();
    services->setShowMeetingStatus(true);
    power->change(BatteryReading{0.1, true});
    ASSERT_TRUE(services->dueReminder());
    ASSERT_EQ(services->pluggedInPercent(), 10);
    power->change(BatteryReading{0.1, false});
    ASSERT_EQ(services->lowBatteryPercent(), 10);

    QSignalSpy low(services.get(), &AppServices::lowBatteryPercentChanged);
    services->setShowNotchActivity(false);
    EXPECT_FALSE(services->dueReminder());
    EXPECT_FALSE(services->lowBatteryPercent());
    EXPECT_FALSE(services->pluggedInPercent());
    EXPECT_EQ(low.count(), 1);
    EXPECT_FALSE(services->isRefreshTimerRunning());
    EXPECT_FALSE(power->monitoring);
    EXPECT_FALSE(calendar->monitorsUpcoming());
    EXPECT_FALSE(services->nowPlaying()->isRunning());

    // Back on: the first reading after the badge was off is not a plug-in.
    power->reading = BatteryReading{0.3, true};
    services->setShowNotchActivity(true);
    EXPECT_FALSE(services->pluggedInPercent());
}

TEST_F(AppServicesTest, PowerSourceThatCannotNotifyStillRefreshesOnTheTimer)
{
    auto services = make();
    power->canNotify = false;
    power->reading = BatteryReading{0.5, false};
    services->start();
    EXPECT_FALSE(services->isPowerMonitoring());
    EXPECT_TRUE(services->isRefreshTimerRunning());
    power->reading = BatteryReading{0.15, false};
    scheduler.advance(29);
    EXPECT_FALSE(services->lowBatteryPercent());
    scheduler.advance(1);
    EXPECT_EQ(services->lowBatteryPercent(), 15);
}

TEST_F(AppServicesTest, MusicViewCountNeverGoesBelowZero)
{
    auto services = make();
    services->start();
    services->setShowMusicStatus(false);
    services->beginMusicView();
    EXPECT_TRUE(services->nowPlaying()->isRunning());
    services->endMusicView();
    services->endMusicView();
    EXPECT_EQ(services->musicViewCount(), 0);
    EXPECT_FALSE(services->nowPlaying()->isRunning());
    services->beginMusicView();
    EXPECT_TRUE(services->nowPlaying()->isRunning());
}

TEST_F(AppServicesTest, StopFlushesAndStopsInOrderAndEndsTheRules)
{
    auto services = make();
    services->start();
    clipboard->calls.clear();
    // However long the clipboard's part of the quit takes, the other tools' stores are written first.
    int notesFlushedBeforeClipboard = -1;
    clipboard->whileFlushingHistory = [&] { notesFlushedBeforeClipboard = notes->flushes; };
    services->stop();
    EXPECT_EQ(clipboard->calls, (QStringList{"finalizeDeletion", "flushHistory", "stop"}));
    EXPECT_EQ(notes->flushes, 1);
    EXPECT_EQ(notesFlushedBeforeClipboard, 1);
    EXPECT_FALSE(services->nowPlaying()->isRunning());
    EXPECT_FALSE(services->isRefreshTimerRunning());
    EXPECT_FALSE(power->monitoring);

    clipboard->calls.clear();
    services->setShowNotchActivity(true);
    setToolEnabled(*services, Tool::clipboard, false);
    EXPECT_TRUE(clipboard->calls.isEmpty());
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

// The wall clock runs on while the main loop's timers do not see it: during a sleep, or when the
// clock is set. Word of either ends a running focus phase whose end the clock passed, at once and
// with one sound, where the timer alone would wait out the phase's full length of loop time.
TEST_F(AppServicesTest, AFocusPhaseWhoseEndTheWallClockPassedEndsOnWakingAndWhenTheClockIsSet)
{
    struct Row {
        const char* name;
        std::function<void(FakePlatform&)> word;
    };
    const Row rows[] = {
        {"the machine woke from sleep", [](FakePlatform& platform) { platform.session.wakeUp(); }},
        {"the wall clock was set", [](FakePlatform& platform) { platform.clockWatch.set(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ManualClock wall(scheduler.now());
        auto services = make(&wall);
        services->start();
        TimerService& timer = *services->timers();
        timer.setFocusMinutes(2);
        timer.toggle();
        platform.sounds.played.clear();

        // The clock moves 100 s on by itself, then both run on 20 s: the wall clock is past the
        // phase's end, the loop has waited only 20 s of its 120.
        wall.advance(100);
        wall.advance(20);
        scheduler.advance(20);
        EXPECT_EQ(timer.timer().phase, PomodoroPhase::focus) << "without word the end is still awaited";

        row.word(platform);
        EXPECT_EQ(timer.timer().phase, PomodoroPhase::shortBreak);
        EXPECT_EQ(timer.timer().status, PomodoroTimer::Status::idle);
        EXPECT_EQ(platform.sounds.played, QStringList{QStringLiteral("Glass")});
        scheduler.advance(120);
        EXPECT_EQ(platform.sounds.played, QStringList{QStringLiteral("Glass")}) << "the first wait ends nothing more";
        timer.reset();
    }
}

TEST_F(AppServicesTest, ToolSettingsAreKeptInTheConfigSettings)
{
    auto makeWithStoredTools = [this] {
        AppServices::Parts parts;
        parts.scheduler = &scheduler;
        parts.clock = &scheduler;
        parts.updater = new UpdaterService(nullptr);
        return std::make_unique<AppServices>(platform, std::move(parts));
    };
    makeWithStoredTools()->tools()->setEnabled(Tool::weather, false);
    PersistWriter::shared().flush();
    EXPECT_FALSE(makeWithStoredTools()->tools()->isEnabled(Tool::weather));
}
