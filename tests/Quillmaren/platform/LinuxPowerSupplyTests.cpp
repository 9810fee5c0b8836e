#include "FakeUPower.hpp"
#include "platform/linux/LinuxPowerSupply.hpp"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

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
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus to serve a stand-in UPower on";
    FakeUPower upower(bus);
    ASSERT_TRUE(upower.isRegistered());
    upower.battery.percentage = 19.5;
    upower.onBattery = true;

    // An empty sysfs folder: every value comes from UPower.
    LinuxPowerSupply supply(bus, QStringLiteral("/nonexistent"));
    ASSERT_TRUE(supply.usesUPower());
    EXPECT_EQ(supply.internalBattery(), (BatteryReading{0.195, false}));

    ASSERT_TRUE(supply.startMonitoring());
    QSignalSpy changes(&supply, &PowerSupply::changed);
    upower.setBattery(80, false);
    ASSERT_TRUE(changes.wait(5000));
    EXPECT_EQ(supply.internalBattery(), (BatteryReading{0.8, true}));

    supply.stopMonitoring();
    upower.battery.isPresent = false;
    EXPECT_FALSE(supply.internalBattery()) << "an empty bay is no battery";
}
