#include "FakeHttpServer.hpp"
#include "FakeUPower.hpp"
#include "PrivateBus.hpp"
#include "platform/linux/LinuxPowerSupply.hpp"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <thread>

namespace {
using Supply = std::map<QString, QString>; // file name -> content

struct Case {
    const char* name;
    std::map<QString, Supply> supplies;
    std::optional<BatteryReading> expected;
};

void write(const QString& folder, const std::map<QString, Supply>& supplies)
{
    for (const auto& [name, files] : supplies) {
        QDir().mkpath(folder + QLatin1Char('/') + name);
        for (const auto& [file, content] : files) {
            QFile out(folder + QLatin1Char('/') + name + QLatin1Char('/') + file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(content.toUtf8() + '\n');
        }
    }
}

const Supply acOffline{{"type", "Mains"}, {"online", "0"}};
const Supply acOnline{{"type", "Mains"}, {"online", "1"}};
} // namespace

TEST(LinuxPowerSupply, ReadsTheSystemBatteryFromSysfs)
{
    const Case cases[] = {
        {"energy on battery", {{"AC", acOffline}, {"BAT0", {{"type", "Battery"}, {"energy_now", "10000"}, {"energy_full", "50000"}, {"capacity", "99"}, {"status", "Discharging"}}}}, BatteryReading{0.2, false}},
        {"charge on mains", {{"ADP1", acOnline}, {"BAT1", {{"type", "Battery"}, {"charge_now", "2000"}, {"charge_full", "4000"}, {"status", "Charging"}}}}, BatteryReading{0.5, true}},
        {"capacity only", {{"AC", acOffline}, {"BAT0", {{"type", "Battery"}, {"capacity", "13"}}}}, BatteryReading{0.13, false}},
        {"no adapter: status decides", {{"BAT0", {{"type", "Battery"}, {"capacity", "80"}, {"status", "Not charging"}}}}, BatteryReading{0.8, true}},
        {"no adapter, discharging", {{"BAT0", {{"type", "Battery"}, {"capacity", "80"}, {"status", "Discharging"}}}}, BatteryReading{0.8, false}},
        {"peripheral battery only", {{"AC", acOnline}, {"hidpp_battery_0", {{"type", "Battery"}, {"scope", "Device"}, {"capacity", "40"}}}}, std::nullopt},
        {"battery bay empty", {{"BAT0", {{"type", "Battery"}, {"present", "0"}, {"capacity", "0"}}}}, std::nullopt},
        {"desktop: mains only", {{"AC", acOnline}}, std::nullopt},
        {"full charge zero", {{"BAT0", {{"type", "Battery"}, {"energy_now", "5"}, {"energy_full", "0"}}}}, std::nullopt},
        {"overfull clamps", {{"AC", acOnline}, {"BAT0", {{"type", "Battery"}, {"energy_now", "51000"}, {"energy_full", "50000"}}}}, BatteryReading{1.0, true}},
        {"garbage", {{"BAT0", {{"type", "Battery"}, {"capacity", "lots"}}}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        write(dir.path(), c.supplies);
        const auto reading = LinuxPowerSupply::readSysfs(dir.path());
        ASSERT_EQ(reading.has_value(), c.expected.has_value());
        if (reading) {
            EXPECT_NEAR(reading->fraction, c.expected->fraction, 1e-9);
            EXPECT_EQ(reading->onACPower, c.expected->onACPower);
        }
    }
    EXPECT_FALSE(LinuxPowerSupply::readSysfs(QStringLiteral("/nonexistent/power_supply")));
}

TEST(LinuxPowerSupply, ReadsChargingAndTheTimeLeftFromSysfs)
{
    const struct {
        const char* name;
        Supply battery;
        bool charging;
        std::optional<int> minutes;
    } cases[] = {
        {"charging, its own estimate", {{"status", "Charging"}, {"capacity", "40"}, {"time_to_full_now", "7500"}}, true, 125},
        {"charging, from energy and power", {{"status", "Charging"}, {"energy_now", "20000"}, {"energy_full", "50000"}, {"power_now", "15000"}}, true, 120},
        {"discharging, from charge and current", {{"status", "Discharging"}, {"charge_now", "3000"}, {"charge_full", "4000"}, {"current_now", "1500"}}, false, 120},
        {"discharging, its own estimate", {{"status", "Discharging"}, {"capacity", "50"}, {"time_to_empty_now", "3900"}}, false, 65},
        {"discharging, no rate", {{"status", "Discharging"}, {"energy_now", "20000"}, {"energy_full", "50000"}, {"power_now", "0"}}, false, std::nullopt},
        {"estimate unknown", {{"status", "Discharging"}, {"capacity", "50"}, {"time_to_empty_now", "0"}}, false, std::nullopt},
        {"full", {{"status", "Full"}, {"capacity", "100"}, {"time_to_full_now", "0"}}, false, std::nullopt},
        {"not charging on mains", {{"status", "Not charging"}, {"capacity", "80"}, {"power_now", "1000"}, {"energy_now", "1"}, {"energy_full", "2"}}, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        Supply battery = c.battery;
        battery.emplace("type", "Battery");
        write(dir.path(), {{"AC", c.charging ? acOnline : acOffline}, {"BAT0", battery}});
        const auto reading = LinuxPowerSupply::readSysfs(dir.path());
        ASSERT_TRUE(reading);
        EXPECT_EQ(reading->isCharging, c.charging);
        EXPECT_EQ(reading->minutesRemaining, c.minutes);
    }
}

TEST(LinuxPowerSupply, FallsBackToSysfsWithoutUPowerAndCannotNotifyThen)
{
    QTemporaryDir dir;
    write(dir.path(), {{"BAT0", {{"type", "Battery"}, {"capacity", "42"}, {"status", "Discharging"}}}});
    // No bus at all.
    LinuxPowerSupply supply(QDBusConnection(QStringLiteral("no such connection")), dir.path());
    EXPECT_FALSE(supply.usesUPower());
    EXPECT_EQ(supply.internalBattery(), (BatteryReading{0.42, false}));
    EXPECT_FALSE(supply.startMonitoring());
}

TEST(LinuxPowerSupply, ReadsAndFollowsUPower)
{
    // A bus of the test's own: tests running at the same time each serve their own UPower.
    PrivateBus privateBus;
    if (!privateBus.isRunning())
        GTEST_SKIP() << "no bus to serve a stand-in UPower on";
    QDBusConnection bus = privateBus.connect();
    FakeUPower upower(bus);
    ASSERT_TRUE(upower.isRegistered());
    upower.battery.percentage = 19.5;
    upower.onBattery = true;

    // An empty sysfs folder: every value comes from UPower, once it has answered.
    LinuxPowerSupply supply(bus, QStringLiteral("/nonexistent"));
    ASSERT_TRUE(waitUntil([&] { return supply.usesUPower(); }));
    EXPECT_EQ(supply.internalBattery(), (BatteryReading{0.195, false}));

    ASSERT_TRUE(supply.startMonitoring());
    QSignalSpy changes(&supply, &PowerSupply::changed);
    upower.setBattery(80, false);
    ASSERT_TRUE(changes.wait(5000));
    EXPECT_EQ(supply.internalBattery(), (BatteryReading{0.8, true}));

    // Charging with an estimate; discharging while UPower has none (0 seconds).
    upower.battery.state = 1;
    upower.battery.timeToFull = 3900;
    upower.announce();
    EXPECT_TRUE(waitUntil([&] { return supply.internalBattery() == BatteryReading{0.8, true, true, 65}; }));
    upower.battery.state = 2;
    upower.battery.timeToEmpty = 0;
    upower.onBattery = true;
    upower.announce();
    EXPECT_TRUE(waitUntil([&] { return supply.internalBattery() == BatteryReading{0.8, false, false, std::nullopt}; }));

    supply.stopMonitoring();
    upower.battery.isPresent = false;
    upower.announce();
    EXPECT_TRUE(waitUntil([&] { return !supply.internalBattery(); })) << "an empty bay is no battery";
    EXPECT_EQ(changes.count(), 3) << "nothing announced once monitoring stopped";
}

TEST(LinuxPowerSupply, AHungUPowerNeverHoldsTheCaller)
{
    PrivateBus privateBus;
    if (!privateBus.isRunning())
        GTEST_SKIP() << "no bus to serve a stand-in UPower on";
    // UPower on a connection of its own, so that it answers only from the event loop, as the
    // daemon answers only from its own.
    QDBusConnection upowerBus = privateBus.connect();
    QTemporaryDir dir;
    write(dir.path(), {{"BAT0", {{"type", "Battery"}, {"capacity", "42"}, {"status", "Discharging"}}}});
    {
        FakeUPower upower(upowerBus);
        ASSERT_TRUE(upower.isRegistered());
        upower.held = true;
        upower.battery.percentage = 19.5;

        LinuxPowerSupply supply(privateBus.connect(), dir.path());
        ASSERT_TRUE(supply.startMonitoring());
        QSignalSpy changes(&supply, &PowerSupply::changed);
        // Asked, and not answering: the readings come from the folder meanwhile, at once.
        ASSERT_TRUE(waitUntil([&] { return upower.heldCalls() == 1; }));
        EXPECT_EQ(supply.internalBattery(), (BatteryReading{0.42, false}));
        EXPECT_FALSE(supply.usesUPower());

        // Once UPower answers, its reading takes over, and says so.
        upower.answerHeldCalls();
        ASSERT_TRUE(waitUntil([&] { return supply.usesUPower(); }));
        EXPECT_EQ(supply.internalBattery(), (BatteryReading{0.195, false}));
        EXPECT_EQ(changes.count(), 1);
    }
}

// A UPower answering with another type than its interface names: Qt's reader never got past the
// first element of the wrong type, and the main thread spun, filling the memory (600 MB a
// second) until the system killed the program. Such an answer names no battery.
TEST(LinuxPowerSupply, AnAnswerOfTheWrongTypeIsNoAnswer)
{
    PrivateBus privateBus;
    if (!privateBus.isRunning())
        GTEST_SKIP() << "no bus to serve a stand-in UPower on";
    QDBusConnection upowerBus = privateBus.connect();
    FakeUPower upower(upowerBus);
    ASSERT_TRUE(upower.isRegistered());
    upower.garbled = true;

    // Should the main thread spin, the test ends here before the memory runs out.
    std::atomic<bool> done{false};
    std::thread watchdog([&done] {
        for (int i = 0; i < 1000 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!done) {
            std::fprintf(stderr, "the answer of the wrong type holds the main thread\n");
            std::_Exit(1);
        }
    });
    {
        LinuxPowerSupply supply(privateBus.connect(), QStringLiteral("/nonexistent"));
        EXPECT_TRUE(waitUntil([&] { return supply.usesUPower(); }));
        QTest::qWait(200);
        EXPECT_EQ(supply.internalBattery(), std::nullopt);
    }
    done = true;
    watchdog.join();
}

// UPower stopped (crashed, being upgraded): its last answer stood for as long as it was gone
// ("Low battery: 15%" beside the notch of a machine charging at 30 %). The folder stands in until
// UPower is back, which takes over again.
TEST(LinuxPowerSupply, UPowerLeavingHandsTheReadingsToTheFolderUntilItIsBack)
{
    PrivateBus privateBus;
    if (!privateBus.isRunning())
        GTEST_SKIP() << "no bus to serve a stand-in UPower on";
    QTemporaryDir dir;
    write(dir.path(), {{"BAT0", {{"type", "Battery"}, {"capacity", "30"}, {"status", "Charging"}}},
                       {"AC", {{"type", "Mains"}, {"online", "1"}}}});
    const std::optional<BatteryReading> folder = LinuxPowerSupply::readSysfs(dir.path());
    ASSERT_TRUE(folder);
    QDBusConnection upowerBus = privateBus.connect();
    auto upower = std::make_unique<FakeUPower>(upowerBus);
    ASSERT_TRUE(upower->isRegistered());
    upower->battery.percentage = 15;

    LinuxPowerSupply supply(privateBus.connect(), dir.path());
    ASSERT_TRUE(waitUntil([&] { return supply.usesUPower(); }));
    ASSERT_TRUE(supply.startMonitoring());
    EXPECT_EQ(supply.internalBattery(), (BatteryReading{0.15, false}));
    QSignalSpy changes(&supply, &PowerSupply::changed);

    upower.reset();
    EXPECT_TRUE(waitUntil([&] { return !supply.usesUPower(); }));
    EXPECT_EQ(supply.internalBattery(), folder);
    EXPECT_GE(changes.count(), 1);

    upower = std::make_unique<FakeUPower>(upowerBus);
    ASSERT_TRUE(upower->isRegistered());
    upower->battery.percentage = 40;
    EXPECT_TRUE(waitUntil([&] { return supply.usesUPower(); }));
    EXPECT_TRUE(waitUntil([&] { return supply.internalBattery() == BatteryReading{0.4, false}; }));
}

