// The screen lock as the desktop's lockers announce it on the session bus.
#include "PrivateBus.hpp"
#include "platform/linux/LogindDesktopSession.hpp"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void announceActive(QDBusConnection& locker, const char* interface, bool active)
{
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/ScreenSaver"),
                                                     QString::fromLatin1(interface), QStringLiteral("ActiveChanged"));
    signal << active;
    locker.send(signal);
}

} // namespace

// A locker says it is active, then inactive; one that leaves the bus without saying so (it
// crashed, it was killed) no longer locks the screen: the panel stayed closed until a restart.
TEST(LogindDesktopSession, ALockerThatLeavesTheBusNoLongerLocks)
{
    PrivateBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "no private session bus";
    LogindDesktopSession session(bus.connect(), QDBusConnection(QStringLiteral("no system bus")));

    // Each locker on a connection of its own, known by name only: a connection closes once no
    // object holds it.
    const auto locker = [&bus](std::initializer_list<const char*> interfaces, bool active) {
        QDBusConnection connection = bus.connect();
        for (const char* interface : interfaces)
            announceActive(connection, interface, active);
        return connection.name();
    };
    const QString first = locker({"org.freedesktop.ScreenSaver"}, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.isLocked(); }, 5000));
    {
        QDBusConnection connection(first);
        announceActive(connection, "org.freedesktop.ScreenSaver", false);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !session.isLocked(); }, 5000));
    QDBusConnection::disconnectFromBus(first);

    // Two lockers active (one on two interfaces); the one that dies leaves the other's lock.
    const QString dying = locker({"org.mate.ScreenSaver", "org.freedesktop.ScreenSaver"}, true);
    const QString other = locker({"org.gnome.ScreenSaver"}, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.isLocked(); }, 5000));
    QTest::qWait(100);
    QDBusConnection::disconnectFromBus(dying);
    QTest::qWait(300);
    EXPECT_TRUE(session.isLocked());
    QDBusConnection::disconnectFromBus(other);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !session.isLocked(); }, 5000));
}
