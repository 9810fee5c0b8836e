// The kernel's timer behind the wall-clock watch. Setting the clock, which would announce
// `clockSet`, needs a privilege no test takes: these check that the watch arms its timer, that
// it stays quiet (and does not wake) while the clock runs on, and that it arms again when the
// timer expires without announcing anything.
#include "platform/linux/TimerfdWallClockWatch.hpp"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(TimerfdWallClockWatch, ArmsAheadAndAgainAtEachExpiryWithoutAnnouncingASetting)
{
    struct Row {
        const char* name;
        double horizon;
        int watchedMs;       // how long the test lets the event loop run
        int fewestArmings;   // at least this many armings by then
        int mostArmings;     // at most this many
    };
    const Row rows[] = {
        {"a year ahead: armed once, no wake-up", TimerfdWallClockWatch::defaultHorizon, 300, 1, 1},
        {"20 ms ahead: armed again at each expiry", 0.02, 5000, 4, 1000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TimerfdWallClockWatch watch(row.horizon);
        QSignalSpy announced(&watch, &WallClockWatch::clockSet);
        EXPECT_TRUE(watch.isWatching());
        EXPECT_EQ(watch.armings(), 1);
        if (row.fewestArmings > 1)
            EXPECT_TRUE(QTest::qWaitFor([&] { return watch.armings() >= row.fewestArmings; }, row.watchedMs))
                << "armed " << watch.armings() << " times";
        else
            QTest::qWait(row.watchedMs);
        EXPECT_GE(watch.armings(), row.fewestArmings);
        EXPECT_LE(watch.armings(), row.mostArmings);
        EXPECT_TRUE(watch.isWatching());
        EXPECT_TRUE(announced.isEmpty()) << "an expiry is no setting of the clock";
    }
}
