#include "ManualScheduler.hpp"
#include "Scheduler.hpp"
#include "shell/QtScheduler.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

TEST(ManualScheduler, RunsWorkInDueOrderAndHonoursCancellation)
{
    ManualScheduler scheduler;
    std::vector<int> ran;
    auto late = scheduler.after(0.3, [&] { ran.push_back(3); });
    auto early = scheduler.after(0.15, [&] { ran.push_back(1); });
    auto dropped = scheduler.after(0.2, [&] { ran.push_back(2); });
    dropped.cancel();
    scheduler.advance(0.149);
    EXPECT_TRUE(ran.empty());
    scheduler.advance(0.2);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_FALSE(late.isPending());
}

TEST(ManualScheduler, RepeatingWorkAndDroppedHandles)
{
    ManualScheduler scheduler;
    int ticks = 0;
    {
        auto repeating = scheduler.every(1.0, [&] { ++ticks; });
        scheduler.advance(3.5);
        EXPECT_EQ(ticks, 3);
    } // dropping the handle cancels
    scheduler.advance(5);
    EXPECT_EQ(ticks, 3);

    // Work that replaces its own handle while running.
    ScheduledWork handle;
    int runs = 0;
    std::function<void()> again = [&] {
        if (++runs < 3)
            handle = scheduler.after(1, again);
    };
    handle = scheduler.after(1, again);
    scheduler.advance(10);
    EXPECT_EQ(runs, 3);
}

TEST(QtScheduler, FiresOnceAndCancels)
{
    QtScheduler scheduler;
    // The wall-clock wait and the one that counts across a sleep alike.
    using After = ScheduledWork (QtScheduler::*)(double, std::function<void()>);
    for (const After after : {After(&QtScheduler::after), After(&QtScheduler::afterContinuous)}) {
        int fired = 0;
        int cancelledFired = 0;
        auto work = (scheduler.*after)(0.01, [&] { ++fired; });
        auto cancelled = (scheduler.*after)(0.01, [&] { ++cancelledFired; });
        cancelled.cancel();
        auto dropped = std::make_unique<ScheduledWork>((scheduler.*after)(0.01, [&] { ++cancelledFired; }));
        dropped.reset();
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec();
        EXPECT_EQ(fired, 1);
        EXPECT_EQ(cancelledFired, 0);
        EXPECT_FALSE(work.isPending());
    }
}

// As a running focus timer redraws its badge: each piece of work schedules the next and replaces
// its own handle while it runs; repeating work stops when it cancels itself from inside.
TEST(QtScheduler, WorkThatReschedulesOrCancelsItselfWhileRunning)
{
    QtScheduler scheduler;
    int chained = 0;
    ScheduledWork next;
    std::function<void()> step = [&] {
        ++chained;
        if (chained < 4)
            next = scheduler.after(0, step);
    };
    next = scheduler.after(0, step);

    int repeated = 0;
    ScheduledWork repeating;
    repeating = scheduler.every(0.001, [&] {
        if (++repeated == 3)
            repeating.cancel();
    });

    QEventLoop loop;
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(chained, 4);
    EXPECT_FALSE(next.isPending());
    EXPECT_EQ(repeated, 3);
    EXPECT_FALSE(repeating.isPending());
}
