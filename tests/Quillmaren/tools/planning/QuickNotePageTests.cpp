#include "InlineWorkQueue.hpp"
#include "ManualScheduler.hpp"
#include "QtPrinters.hpp"
#include "TemporaryHome.hpp"
#include "tools/planning/NotesService.hpp"
#include "tools/planning/QuickNotePage.hpp"
#include "tools/planning/TimedFlag.hpp"

#include "TextCounts.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(QuickNotePage, CountsLine)
{
    // Without a translation the keys show as they are.
    EXPECT_EQ(QuickNotePage::countsText(QStringLiteral("Hello  world\nworld")), QStringLiteral("3 words · 18 characters"));
    EXPECT_EQ(QuickNotePage::countsText(QStringLiteral("\U0001F44D\U0001F3FD")), QStringLiteral("1 words · 1 characters"));
    EXPECT_TRUE(TextCounts::isBlank(QStringLiteral(" \n\t")));
    EXPECT_FALSE(TextCounts::isBlank(QStringLiteral(" . ")));
}

// Typing in a long note: the main thread only hands the text over; the counts come from the
// counting queue, one count at a time, and end with those of the last edit. A short note is
// counted at once, and a long count that ends after it is dropped.
TEST(NoteCounts, ALongNoteIsCountedOffTheMainThreadAndEndsWithTheLastEdit)
{
    TemporaryHome home;
    ManualScheduler scheduler;
    InlineWorkQueue writer;
    InlineWorkQueue counter;
    counter.held = true;
    NotesService notes({&scheduler, &writer, &counter});
    NoteCounts counts;
    counts.setNotes(&notes);
    EXPECT_TRUE(counts.isBlank());

    const QString shortNote = QStringLiteral("Hello  world\nworld");
    notes.setText(shortNote);
    EXPECT_EQ(counts.text(), QStringLiteral("3 words · 18 characters"));
    EXPECT_FALSE(counts.isBlank());
    EXPECT_EQ(counter.jobsQueued, 0) << "a short note is counted at once";

    const QString longNote = QStringLiteral("word ").repeated(NoteCounts::countedAtOnce / 5 + 1);
    const QString burst[] = {longNote + u'a', longNote + QStringLiteral("ab"), longNote + QStringLiteral("ab c")};
    for (const QString& text : burst)
        notes.setText(text);
    EXPECT_EQ(counter.jobsQueued, 1) << "one count runs, the newest text waits";
    EXPECT_EQ(counts.text(), QStringLiteral("3 words · 18 characters")) << "nothing counted on the main thread";
    EXPECT_FALSE(counts.isBlank());

    ASSERT_TRUE(counter.runNext());
    EXPECT_EQ(counts.text(), QuickNotePage::countsText(burst[0])) << "the counts of moments ago";
    EXPECT_EQ(counter.waiting(), 1) << "the newest text is counted next";
    ASSERT_TRUE(counter.runNext());
    EXPECT_EQ(counts.text(), QuickNotePage::countsText(burst[2]));
    EXPECT_EQ(counts.text(), QStringLiteral("%1 words · %2 characters").arg(longNote.size() / 5 + 2).arg(longNote.size() + 4));
    EXPECT_EQ(counter.waiting(), 0);

    // Cleared while a long count runs: the empty note's counts stand.
    notes.setText(longNote);
    notes.setText(QStringLiteral("   "));
    EXPECT_TRUE(counts.isBlank());
    EXPECT_EQ(counts.text(), QStringLiteral("0 words · 3 characters"));
    counter.runAll();
    EXPECT_EQ(counts.text(), QStringLiteral("0 words · 3 characters"));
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
