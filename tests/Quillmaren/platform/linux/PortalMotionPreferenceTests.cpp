#include "PrivateBus.hpp"
#include "platform/linux/PortalMotionPreference.hpp"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A settings portal served on the test's bus: the values it is given, each read wrapped
// twice the way the older Read method answers, and SettingChanged announcements.
class FakeSettingsPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit FakeSettingsPortal(QDBusConnection bus) : m_bus(bus)
    {
        m_registered = m_bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)
            && m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    ~FakeSettingsPortal() override
    {
        m_bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    }
    bool isRegistered() const { return m_registered; }

    QMap<QString, QVariant> values;

    void change(const QString& group, const QString& key, const QVariant& value)
    {
        values.insert(group + QLatin1Char('/') + key, value);
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                         QStringLiteral("org.freedesktop.portal.Settings"),
                                                         QStringLiteral("SettingChanged"));
        signal << group << key << QVariant::fromValue(QDBusVariant(value));
        m_bus.send(signal);
    }

    // How long Read takes to answer, in milliseconds (a portal waiting for its back-ends).
    int delay = 0;

public slots:
    QDBusVariant Read(const QString& group, const QString& key)
    {
        const QString name = group + QLatin1Char('/') + key;
        if (delay > 0 && values.contains(name)) {
            setDelayedReply(true);
            QTimer::singleShot(delay, this, [this, reply = message().createReply(QVariant::fromValue(QDBusVariant(
                                                       QVariant::fromValue(QDBusVariant(values.value(name))))))] {
                m_bus.send(reply);
            });
            return {};
        }
        if (!values.contains(name)) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("no such setting"));
            return {};
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(values.value(name))));
    }

private:
    QDBusConnection m_bus;
    bool m_registered = false;
};

// A bus of the test's own: a desktop portal the machine has would answer on the session bus. The
// stand-in portal has a connection of its own, as a separate process's would be.
class PortalMotionPreferenceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!privateBus.isRunning() || !bus.isConnected() || !portalBus.isConnected())
            GTEST_SKIP() << "no bus to serve a stand-in portal on";
    }

    PrivateBus privateBus;
    QDBusConnection bus = privateBus.connect();
    QDBusConnection portalBus = privateBus.connect();
};

} // namespace

TEST(MotionPreference, EitherDesktopSettingTurnedOffReducesMotion)
{
    struct Case {
        std::optional<bool> animations;
        std::optional<double> factor;
        bool reduced;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, false}, {true, std::nullopt, false}, {false, std::nullopt, true},
        {std::nullopt, 1.0, false},          {std::nullopt, 0.0, true},   {true, 0.0, true},
        {false, 0.5, true},                  {true, 0.25, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MotionPreference::reducesMotion(c.animations, c.factor), c.reduced);
}

TEST_F(PortalMotionPreferenceTest, ReadsTheDesktopsAnimationSettingAndFollowsIt)
{
    FakeSettingsPortal portal(portalBus);
    ASSERT_TRUE(portal.isRegistered());
    portal.values.insert(PortalMotionPreference::gnomeNamespace + "/" + PortalMotionPreference::gnomeKey, false);

    PortalMotionPreference preference(bus);
    EXPECT_FALSE(preference.reducesMotion()) << "nothing is known before the answer";
    QSignalSpy changed(&preference, &MotionPreference::reducesMotionChanged);
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_TRUE(preference.reducesMotion());

    portal.change(PortalMotionPreference::gnomeNamespace, PortalMotionPreference::gnomeKey, true);
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_FALSE(preference.reducesMotion());

    // KDE's animation speed at 0; other settings and values of another kind change nothing.
    portal.change(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("gtk-theme"), QStringLiteral("Adwaita"));
    portal.change(PortalMotionPreference::kdeNamespace, PortalMotionPreference::kdeKey, QStringLiteral("fast"));
    portal.change(PortalMotionPreference::kdeNamespace, PortalMotionPreference::kdeKey, 0.0);
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_TRUE(preference.reducesMotion());
    EXPECT_EQ(changed.count(), 3);
}

// The portal starts after the program (or answered the first read too late): what it says once
// it is on the bus counts.
TEST_F(PortalMotionPreferenceTest, APortalThatComesLaterIsRead)
{
    PortalMotionPreference preference(bus);
    QSignalSpy changed(&preference, &MotionPreference::reducesMotionChanged);
    QTest::qWait(200); // the reads at the start find no portal
    EXPECT_FALSE(preference.reducesMotion());

    FakeSettingsPortal portal(portalBus);
    portal.values.insert(PortalMotionPreference::kdeNamespace + "/" + PortalMotionPreference::kdeKey, 0.0);
    ASSERT_TRUE(portal.isRegistered());
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_TRUE(preference.reducesMotion());
}

// At login the portal may take seconds to answer the first read: its answer still counts.
TEST_F(PortalMotionPreferenceTest, APortalSlowToAnswerIsHeard)
{
    FakeSettingsPortal portal(portalBus);
    ASSERT_TRUE(portal.isRegistered());
    portal.values.insert(PortalMotionPreference::gnomeNamespace + "/" + PortalMotionPreference::gnomeKey, false);
    portal.delay = 4000;
    PortalMotionPreference preference(bus);
    QSignalSpy changed(&preference, &MotionPreference::reducesMotionChanged);
    ASSERT_TRUE(changed.wait(10000));
    EXPECT_TRUE(preference.reducesMotion());
}

TEST(PortalMotionPreference, WithoutAPortalMotionIsNotReduced)
{
    PortalMotionPreference preference(QDBusConnection(QStringLiteral("no such connection")));
    EXPECT_FALSE(preference.reducesMotion());
}

#include "PortalMotionPreferenceTests.moc"
