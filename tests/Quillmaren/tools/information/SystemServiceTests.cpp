#include "FakeHostStatistics.hpp"
#include "FakePowerSupply.hpp"
#include "ManualScheduler.hpp"
#include "tools/information/SystemService.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class SystemServiceTest : public ::testing::Test {
protected:
    SystemServiceTest()
    {
        host.ticks = CPUTicks{100, 0, 100, 0};
        host.memoryUsage = MemoryUsage{4'000'000'000, 16'000'000'000};
        host.capacity = {200'000'000'000, 500'000'000'000};
        host.network = NetworkCounters{{{"eth0", {10'000, 5'000}}}};
        power.reading = BatteryReading{0.5, false, false, 90};
    }

    // Adds load to the processor counters: `busy` of `total` new ticks.
    void load(std::uint64_t busy, std::uint64_t total)
    {
        host.ticks->user += busy;
        host.ticks->idle += total - busy;
    }

    FakeHostStatistics host;
    FakePowerSupply power;
    ManualScheduler scheduler;
    SystemService service{host, power, scheduler, scheduler};
};

} // namespace

TEST_F(SystemServiceTest, CreationReadsNothingButTheInstalledMemory)
{
    EXPECT_EQ(service.memory(), (MemoryUsage{0, 16'000'000'000}));
    EXPECT_EQ(host.diskReads, 0);
    EXPECT_EQ(power.reads, 0);
    EXPECT_FALSE(service.isSampling());
    EXPECT_FALSE(service.battery());
}

TEST_F(SystemServiceTest, TheFirstStartFillsMemoryDiskAndBatteryAndTheNextPassTheLoadAndRates)
{
    service.start();
    EXPECT_EQ(service.memory(), (MemoryUsage{4'000'000'000, 16'000'000'000}));
    EXPECT_EQ(service.diskUsedBytes(), 200'000'000'000u);
    EXPECT_EQ(service.diskTotalBytes(), 500'000'000'000u);
    EXPECT_EQ(service.battery(), (BatteryReading{0.5, false, false, 90}));
    EXPECT_EQ(service.cpu(), 0.0);
    EXPECT_TRUE(service.cpuHistory().isEmpty());
    EXPECT_EQ(service.downRate(), 0.0);

    load(75, 100);
    host.network = NetworkCounters{{{"eth0", {11'500, 5'500}}}};
    scheduler.advance(1);
    EXPECT_DOUBLE_EQ(service.cpu(), 0.75);
    EXPECT_EQ(service.cpuHistory(), QList<double>{0.75});
    EXPECT_DOUBLE_EQ(service.downRate(), 1500);
    EXPECT_DOUBLE_EQ(service.upRate(), 500);
    EXPECT_EQ(service.downHistory(), QList<double>{1500});
}

TEST_F(SystemServiceTest, PagesAreCountedAndSamplingRunsWhileOneIsOnScreen)
{
    QSignalSpy memory(&service, &SystemService::memoryChanged);
    service.start();
    service.start();
    EXPECT_EQ(service.visibleCount(), 2);
    EXPECT_EQ(scheduler.pendingCount(), 1) << "one timer";

    service.stop();
    EXPECT_TRUE(service.isSampling());
    service.stop();
    EXPECT_FALSE(service.isSampling());
    service.stop();
    EXPECT_EQ(service.visibleCount(), 0);

    // While no page shows nothing is read; readings and histories stay.
    host.memoryUsage = MemoryUsage{8'000'000'000, 16'000'000'000};
    scheduler.advance(10);
    EXPECT_EQ(service.memory().usedBytes, 4'000'000'000u);
    EXPECT_EQ(memory.count(), 1);
}

TEST_F(SystemServiceTest, UnchangedTicksLeaveTheLoadAndItsHistory)
{
    service.start();
    load(50, 100);
    scheduler.advance(1);
    ASSERT_EQ(service.cpuHistory(), QList<double>{0.5});
    QSignalSpy cpu(&service, &SystemService::cpuChanged);
    QSignalSpy history(&service, &SystemService::cpuHistoryChanged);
    scheduler.advance(1);
    EXPECT_EQ(service.cpuHistory(), QList<double>{0.5});
    EXPECT_EQ(cpu.count(), 0);
    EXPECT_EQ(history.count(), 0);

    // A failed reading leaves everything as it was, the baseline included.
    host.ticks.reset();
    host.memoryUsage.reset();
    scheduler.advance(1);
    EXPECT_EQ(service.cpu(), 0.5);
    EXPECT_EQ(service.memory().usedBytes, 4'000'000'000u);
}

TEST_F(SystemServiceTest, HistoriesKeepTheNewestSixtyValues)
{
    service.start();
    for (int pass = 1; pass <= 61; ++pass) {
        load(pass, 100);
        host.network->interfaces["eth0"].received += 1000 * pass;
        scheduler.advance(1);
    }
    ASSERT_EQ(service.cpuHistory().size(), 60);
    EXPECT_DOUBLE_EQ(service.cpuHistory().front(), 0.02);
    EXPECT_DOUBLE_EQ(service.cpuHistory().back(), 0.61);
    ASSERT_EQ(service.downHistory().size(), 60);
    EXPECT_DOUBLE_EQ(service.downHistory().back(), 61000);

    const QList<double> five{1, 2, 3, 4, 5};
    EXPECT_EQ(SystemService::appendCapped(five, 6), (QList<double>{1, 2, 3, 4, 5, 6}));
}

TEST_F(SystemServiceTest, AReceivedCounterThatWentBackGivesADownloadRateOfZero)
{
    service.start();
    host.network = NetworkCounters{{{"eth0", {4'000, 9'000}}}}; // a counter that wrapped
    scheduler.advance(1);
    EXPECT_EQ(service.downRate(), 0.0);
    EXPECT_DOUBLE_EQ(service.upRate(), 4000);
    EXPECT_EQ(service.downHistory(), QList<double>{0});

    // No reading: rates, history and baseline stay.
    host.network.reset();
    scheduler.advance(1);
    host.network = NetworkCounters{{{"eth0", {5'000, 9'000}}}};
    scheduler.advance(1);
    EXPECT_DOUBLE_EQ(service.downRate(), 500) << "1000 bytes over the 2 s since the last reading";
}

TEST_F(SystemServiceTest, DiskAndBatteryAreReadEveryThirtySeconds)
{
    service.start();
    ASSERT_EQ(host.diskReads, 1);
    host.capacity = {0, 0}; // a failed reading
    power.reading.reset();
    scheduler.advance(29);
    EXPECT_EQ(host.diskReads, 1);
    EXPECT_TRUE(service.battery());
    scheduler.advance(1);
    EXPECT_EQ(host.diskReads, 2);
    EXPECT_EQ(service.diskTotalBytes(), 0u);
    EXPECT_FALSE(service.battery());

    // A start within 30 s of the last slow reading keeps the old values.
    service.stop();
    power.reading = BatteryReading{0.9, true, true, 20};
    scheduler.advance(10);
    service.start();
    EXPECT_EQ(host.diskReads, 2);
    EXPECT_FALSE(service.battery());
    scheduler.advance(20);
    EXPECT_EQ(service.battery(), (BatteryReading{0.9, true, true, 20}));
}

TEST_F(SystemServiceTest, ReadBatteryReadsThePowerSupplyNow)
{
    EXPECT_EQ(service.readBattery(), (BatteryReading{0.5, false, false, 90}));
    power.reading.reset();
    EXPECT_FALSE(service.readBattery());
}
