#include "FakeAudioOutput.hpp"
#include "FakeSystemSounds.hpp"
#include "ManualScheduler.hpp"
#include "TemporaryHome.hpp"
#include "shell/ToolSession.hpp"
#include "tools/planning/TimerService.hpp"
#include "tools/planning/TimersPage.hpp"
#include "tools/planning/TodoService.hpp"
#include "tools/planning/TodosPage.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

TEST(TimersPage, MinutePickersAppendTheCurrentValueWhenItIsNoOption)
{
    struct Row {
        double current;
        std::vector<double> expected;
    };
    const Row rows[] = {
        {25, {15, 25, 30, 45, 50, 60}},
        {90, {15, 25, 30, 45, 50, 60, 90}},
        {20, {15, 25, 30, 45, 50, 60, 20}},
        {25.5, {15, 25, 30, 45, 50, 60, 25.5}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.current);
        EXPECT_EQ(TimersPage::minuteOptions(TimersPage::focusOptions(), row.current), row.expected);
    }
    EXPECT_EQ(TimersPage::minuteOptions(TimersPage::breakOptions(), 10), (std::vector<double>{3, 5, 10, 15}));
}

TEST(TimersPage, MinuteTextsDropTheFraction)
{
    const std::pair<double, const char*> rows[] = {{25, "25 min"}, {25.9, "25 min"}, {0.5, "0 min"},
                                                   {10080, "10080 min"}, {std::numeric_limits<double>::quiet_NaN(), "0 min"}};
    for (const auto& [minutes, text] : rows)
        EXPECT_EQ(TimersPage::minuteText(minutes), QString::fromLatin1(text)) << minutes;
}

TEST(TimersPage, SessionDotsAreBoundedAndFillWithCompletedSessions)
{
    struct Row {
        std::int64_t every, completed;
        std::vector<bool> dots;
    };
    const Row rows[] = {
        {4, 0, {false, false, false, false}},
        {4, 2, {true, true, false, false}},
        {4, 4, {true, true, true, true}},
        {0, 0, {false}},                       // a stored interval below 1 counts as 1
        {-7, 1, {true}},
        {1'000'000'000, 3, {true, true, true, false, false, false, false, false, false, false, false, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.every);
        PomodoroTimer timer{PomodoroConfig(1500, 300, 900, 4, false)};
        timer.config.sessionsBeforeLongBreak = row.every;
        timer.completedFocusSessions = row.completed;
        EXPECT_EQ(TimersPage::sessionDots(timer), row.dots);
    }
}

TEST(TimersPage, PhaseAndPrimaryControl)
{
    EXPECT_EQ(TimersPage::phaseTitle(PomodoroPhase::focus), "Focus");
    EXPECT_EQ(TimersPage::phaseTitle(PomodoroPhase::shortBreak), "Short break");
    EXPECT_EQ(TimersPage::phaseTitle(PomodoroPhase::longBreak), "Long break");
    EXPECT_EQ(TimersPage::phaseColorName(PomodoroPhase::focus), "orange");
    EXPECT_EQ(TimersPage::phaseColorName(PomodoroPhase::longBreak), "green");
    using Status = PomodoroTimer::Status;
    EXPECT_EQ(TimersPage::primarySymbol(Status::running), "pause.fill");
    EXPECT_EQ(TimersPage::primaryHelp(Status::running), "Pause");
    for (Status status : {Status::idle, Status::paused}) {
        EXPECT_EQ(TimersPage::primarySymbol(status), "play.fill");
        EXPECT_EQ(TimersPage::primaryHelp(status), "Start");
    }
}

namespace {
class TimersPageTest : public ::testing::Test {
protected:
    TemporaryHome home;
    ManualScheduler scheduler;
    FakeAudioOutput audio;
    FakeSystemSounds sounds;
    TimerService timers{audio, sounds, TimerService::Parts{&scheduler, &scheduler}};
};
} // namespace

TEST_F(TimersPageTest, TheRingCountsDownOnItsOwnEveryQuarterSecondWhileShown)
{
    TimersPage page;
    page.setTimers(&timers);
    page.setShown(true);
    timers.toggle();
    QSignalSpy ticks(&page, &TimersPage::tick);
    scheduler.advance(1.0);
    // Four of the page's own refreshes.
    EXPECT_EQ(ticks.count(), 4);
    EXPECT_EQ(page.clockText(), "24:59");
    EXPECT_NEAR(page.progress(), 1.0 / 1500, 1e-12);

    // Hidden, nothing ticks; shown again, the ring shows the time at once and counts on.
    page.setShown(false);
    EXPECT_FALSE(page.isRefreshing());
    ticks.clear();
    scheduler.advance(60);
    EXPECT_EQ(ticks.count(), 0);
    page.setShown(true);
    EXPECT_EQ(ticks.count(), 1);
    EXPECT_EQ(page.clockText(), "23:59");
    EXPECT_TRUE(page.isRefreshing());

    // Idle, the ring stands still at the full length: nothing to refresh.
    timers.reset();
    ticks.clear();
    scheduler.advance(1.0);
    EXPECT_EQ(ticks.count(), 0);
    EXPECT_FALSE(page.isRefreshing());
    EXPECT_EQ(page.clockText(), "25:00");
    EXPECT_EQ(page.progress(), 0);
}

TEST_F(TimersPageTest, PickersSelectTheCurrentValuesAndChoosingCallsTheService)
{
    TimersPage page;
    page.setTimers(&timers);
    EXPECT_EQ(page.focusIndex(), 1);
    EXPECT_EQ(page.breakIndex(), 1);
    EXPECT_EQ(page.soundIndex(), 0);
    EXPECT_FALSE(page.showsVolume());
    page.chooseBreak(2);
    EXPECT_EQ(timers.timer().config.shortBreak, 600);
    EXPECT_EQ(page.breakIndex(), 2);
    page.chooseSound(1);
    EXPECT_EQ(timers.sound(), FocusSound::brown);
    EXPECT_TRUE(page.showsVolume());
    page.chooseFocus(99); // out of range: nothing
    page.chooseFocus(-1);
    EXPECT_EQ(timers.timer().config.focus, 1500);
}

namespace {
class TodosPageTest : public ::testing::Test {
protected:
    TodosPageTest()
    {
        page.setTodos(&todos);
        page.setTimers(&timers);
    }

    TemporaryHome home;
    ManualScheduler scheduler;
    FakeAudioOutput audio;
    FakeSystemSounds sounds;
    TimerService timers{audio, sounds, TimerService::Parts{&scheduler, &scheduler}};
    TodoService todos{TodoService::Parts{&scheduler, &scheduler}};
    TodosPage page;
};
} // namespace

TEST_F(TodosPageTest, HeaderAndUndoTexts)
{
    EXPECT_EQ(page.openText(), "0 open");
    todos.add(QStringLiteral("a"));
    todos.add(QStringLiteral("b"));
    EXPECT_EQ(page.openText(), "2 open");
    todos.clearDone();
    todos.toggleDone(todos.list().items[0].id);
    todos.toggleDone(todos.list().items[1].id);
    todos.clearDone();
    EXPECT_EQ(page.openText(), "0 open");
    EXPECT_EQ(page.deletedText(), "2 tasks deleted");
}

TEST_F(TodosPageTest, AddTaskEmptiesTheDraftWhetherOrNotATodoWasAdded)
{
    ToolSession session;
    for (const char* draft : {"  Call mum\n", "   ", ""}) {
        session.setDraft(QString::fromLatin1(draft));
        page.addTask(&session);
        EXPECT_EQ(session.draft(), "");
    }
    ASSERT_EQ(todos.count(), 1);
    EXPECT_EQ(todos.list().items[0].title, "Call mum");
}

TEST_F(TodosPageTest, FocusStartsAtOnceWhenIdleAndAsksWhenTheTimerIsInUse)
{
    QSignalSpy opened(&page, &TodosPage::openTimers);
    page.requestFocus(QStringLiteral("Taxes"));
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(page.pendingFocus(), "");
    EXPECT_EQ(timers.focusTaskTitle(), QStringLiteral("Taxes"));

    // Running: the page asks; Cancel leaves the timer as it is.
    scheduler.advance(60);
    const PomodoroTimer running = timers.timer();
    page.requestFocus(QStringLiteral("Laundry"));
    EXPECT_EQ(page.pendingFocus(), "Laundry");
    EXPECT_EQ(opened.count(), 1);
    page.cancelPendingFocus();
    EXPECT_EQ(page.pendingFocus(), "");
    EXPECT_EQ(timers.timer(), running);

    // Paused: asks too; confirming starts afresh for the remembered title.
    timers.toggle();
    page.requestFocus(QStringLiteral("Laundry"));
    EXPECT_EQ(page.pendingFocus(), "Laundry");
    page.startPendingFocus();
    EXPECT_EQ(page.pendingFocus(), "");
    EXPECT_EQ(opened.count(), 2);
    EXPECT_EQ(timers.focusTaskTitle(), QStringLiteral("Laundry"));
    EXPECT_EQ(timers.timer().status, PomodoroTimer::Status::running);
    EXPECT_EQ(timers.timer().endDate, scheduler.now() + 1500);

    // Confirming with nothing pending does nothing.
    page.startPendingFocus();
    EXPECT_EQ(opened.count(), 2);
}
