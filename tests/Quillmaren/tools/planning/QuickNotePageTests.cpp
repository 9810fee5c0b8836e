#include "ManualScheduler.hpp"
#include "tools/planning/QuickNotePage.hpp"
#include "tools/planning/TimedFlag.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(QuickNotePage, CountsLine)
{
    // Without a translation the keys show as they are.
    EXPECT_EQ(QuickNotePage::countsText(QStringLiteral("Hello  world\nworld")), QStringLiteral("3 words · 18 characters"));
    EXPECT_EQ(QuickNotePage::countsText(QStringLiteral("\U0001F44D\U0001F3FD")), QStringLiteral("1 words · 1 characters"));
    EXPECT_TRUE(QuickNotePageRules::isBlank(QStringLiteral(" \n\t")));
    EXPECT_FALSE(QuickNotePageRules::isBlank(QStringLiteral(" . ")));
}

TEST(TimedFlag, EachRaiseHasItsOwnTimerAndTheFirstToEndLowersTheFlag)
{
    ManualScheduler scheduler;
    TimedFlag flag(scheduler, 3);
    QSignalSpy changes(&flag, &TimedFlag::onChanged);

    // Raised alone: on for three seconds.
    flag.raise();
    EXPECT_TRUE(flag.isOn());
    scheduler.advance(2.9);
    EXPECT_TRUE(flag.isOn());
    scheduler.advance(0.1);
    EXPECT_FALSE(flag.isOn());
    EXPECT_EQ(changes.count(), 2);

    // Armed, confirmed (lowered) and armed again one second later: the first arming's timer ends
    // the second arming after two seconds; the second timer then finds it off already.
    flag.raise();
    scheduler.advance(1);
    flag.lower();
    flag.raise();
    scheduler.advance(1.9);
    EXPECT_TRUE(flag.isOn());
    scheduler.advance(0.1);
    EXPECT_FALSE(flag.isOn());
    scheduler.advance(1);
    EXPECT_FALSE(flag.isOn());
    EXPECT_EQ(changes.count(), 6);

    // Gone with its timers.
    {
        TimedFlag shortLived(scheduler, 1.5);
        shortLived.raise();
    }
    scheduler.advance(2);
}
