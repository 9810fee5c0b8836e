#include "FakeDesktopActions.hpp"
#include "FakeDesktopServices.hpp"
#include "ManualScheduler.hpp"
#include "PrivateBus.hpp"
#include "ShelfTesting.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"
#include "platform/linux/LinuxSharing.hpp"
#include "shelf/ShelfActions.hpp"

#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QList<SharingService> servicesOf(LinuxSharing& sharing)
{
    std::optional<QList<SharingService>> found;
    sharing.services([&](const QList<SharingService>& services) { found = services; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return found.has_value(); }, 15000));
    return found.value_or(QList<SharingService>{});
}

QStringList names(const QList<SharingService>& services)
{
    QStringList result;
    for (const auto& service : services)
        result << service.name + "=" + service.title + (service.nearby ? " (nearby)" : "");
    return result;
}

// The shelf's actions sharing through the desktop for real, recording their alerts.
struct SharingActions {
    explicit SharingActions(Sharing& sharing)
    {
        ShelfActions::Parts parts;
        parts.desktop = &desktop;
        parts.sharing = &sharing;
        parts.scheduler = &scheduler;
        parts.showError = [this](const QString& message) { alerts << message; };
        actions = std::make_unique<ShelfActions>(std::move(parts));
    }
    ManualScheduler scheduler;
    FakeDesktopActions desktop;
    QStringList alerts;
    std::unique_ptr<ShelfActions> actions;
};

} // namespace

TEST(LinuxSharing, NearbyDevicesAreKdeConnectsReachableDevices)
{
    TemporaryHome home;
    const QString file = ShelfTesting::put(home.path() + "/Holiday photo.jpg", "jpeg");
    PrivateBus bus; // where only the test's stand-ins answer, not a portal the machine has
    if (!bus.isRunning())
        GTEST_SKIP() << "no dbus-daemon for a bus of the test's own";
    FakeKdeConnect daemon({{"a1b2c3", "Pixel 8"}, {"bad/id", "Crafted"}}, bus.address());
    ASSERT_TRUE(daemon.isRegistered());
    LinuxSharing sharing(bus.connect(), QStringLiteral("/nonexistent/xdg-email"));

    const QList<SharingService> services = servicesOf(sharing);
    EXPECT_EQ(names(services), (QStringList{"kdeconnect:a1b2c3=Pixel 8 (nearby)", "email=Email"}));
    EXPECT_EQ(daemon.asked, (QList<QPair<bool, bool>>{{true, true}}));

    // The share tile's "AirDrop": the one device in reach receives the file's URL.
    SharingActions tile(sharing);
    tile.actions->share({file}, ShelfLook::ShareType::airdrop);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !daemon.shares["a1b2c3"]->urls.isEmpty(); }, 15000));
    EXPECT_EQ(daemon.shares["a1b2c3"]->urls, QStringList{QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)});
    EXPECT_TRUE(tile.alerts.isEmpty());
}

// The picker lists the devices by name as people read them, whatever the daemon's ids.
TEST(LinuxSharing, DevicesAreListedByName)
{
    // (In the user's language: the tests' C locale sorts by code points.)
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    PrivateBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "no dbus-daemon for a bus of the test's own";
    FakeKdeConnect daemon({{"c1", "Tablet 10"}, {"a9", "tablet 3"}, {"b2", "Pixel 8"}}, bus.address());
    ASSERT_TRUE(daemon.isRegistered());
    LinuxSharing sharing(bus.connect(), QStringLiteral("/nonexistent/xdg-email"));
    EXPECT_EQ(names(servicesOf(sharing)), (QStringList{"kdeconnect:b2=Pixel 8 (nearby)", "kdeconnect:a9=tablet 3 (nearby)",
                                                       "kdeconnect:c1=Tablet 10 (nearby)", "email=Email"}));
}

TEST(LinuxSharing, WithoutKdeConnectTheNearbyShareReportsThatItIsNotAvailable)
{
    TemporaryHome home;
    PrivateBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "no dbus-daemon for a bus of the test's own";
    const QString file = ShelfTesting::put(home.path() + "/a.txt", "a");
    LinuxSharing sharing(bus.connect(), QStringLiteral("/nonexistent/xdg-email"));
    EXPECT_EQ(names(servicesOf(sharing)), QStringList{"email=Email"});

    SharingActions tile(sharing);
    tile.actions->share({file}, ShelfLook::ShareType::airdrop);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tile.alerts.isEmpty(); }, 15000));
    EXPECT_EQ(tile.alerts, QStringList{"Selected sharing service not available"});
}

TEST(LinuxSharing, EmailAttachesEveryFileAsItsOwnArgument)
{
    TemporaryHome home;
    PrivateBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "no dbus-daemon for a bus of the test's own";
    // A stand-in for xdg-email that writes down the arguments it was given, one per line.
    const QString record = home.path() + "/arguments";
    const QString program = ShelfTesting::put(home.path() + "/bin/xdg-email",
                                              "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                                                  record.toUtf8() + "'\n");
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString plain = ShelfTesting::put(home.path() + "/a.txt", "a");
    const QString crafted = ShelfTesting::put(home.path() + "/$(touch pwned); b.txt", "b");

    LinuxSharing sharing(bus.connect(), program);
    const QList<SharingService> services = servicesOf(sharing);
    ASSERT_EQ(names(services), QStringList{"email=Email"});
    sharing.perform(services.first(), {plain, crafted});
    ASSERT_TRUE(QTest::qWaitFor([&] { return TestFiles::read(record).count('\n') == 4; }, 15000));
    EXPECT_EQ(TestFiles::read(record), "--attach\n" + plain.toUtf8() + "\n--attach\n" + crafted.toUtf8() + "\n");
    EXPECT_FALSE(QFile::exists(home.path() + "/pwned"));
}
