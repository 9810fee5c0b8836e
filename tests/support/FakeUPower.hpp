#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QVariantMap>

#include <utility>

// A stand-in for the UPower daemon, served on a test bus: the manager with its OnBattery flag and
// one power-supply battery. Held, it answers no call for the devices until told to, as a hung
// daemon would not.
class FakeUPowerBattery : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.UPower.Device")
    Q_PROPERTY(uint Type MEMBER type)
    Q_PROPERTY(bool PowerSupply MEMBER powerSupply)
    Q_PROPERTY(bool IsPresent MEMBER isPresent)
    Q_PROPERTY(double Percentage MEMBER percentage)
    Q_PROPERTY(uint State MEMBER state)
    Q_PROPERTY(qlonglong TimeToEmpty MEMBER timeToEmpty)
    Q_PROPERTY(qlonglong TimeToFull MEMBER timeToFull)

public:
    uint type = 2;
    bool powerSupply = true;
    bool isPresent = true;
    double percentage = 50;
    uint state = 2;            // discharging
    qlonglong timeToEmpty = 0; // seconds; 0 while unknown
    qlonglong timeToFull = 0;
};

class FakeUPower : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.UPower")
    Q_PROPERTY(bool OnBattery MEMBER onBattery)

public:
    static inline const QString batteryPath = QStringLiteral("/org/freedesktop/UPower/devices/battery_BAT0");

    explicit FakeUPower(QDBusConnection bus) : m_bus(bus)
    {
        m_registered = m_bus.registerObject(QStringLiteral("/org/freedesktop/UPower"), this,
                                            QDBusConnection::ExportAllProperties | QDBusConnection::ExportAllSlots)
            && m_bus.registerObject(batteryPath, &battery, QDBusConnection::ExportAllProperties)
            && m_bus.registerService(QStringLiteral("org.freedesktop.UPower"));
    }
    ~FakeUPower() override
    {
        m_bus.unregisterService(QStringLiteral("org.freedesktop.UPower"));
        m_bus.unregisterObject(batteryPath);
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/UPower"));
    }

    bool isRegistered() const { return m_registered; }

    // Changes the battery and announces it the way UPower does.
    void setBattery(double percentage, bool onBatteryPower)
    {
        battery.percentage = percentage;
        onBattery = onBatteryPower;
        announce();
    }
    // Announces that the battery's properties changed.
    void announce()
    {
        QDBusMessage signal = QDBusMessage::createSignal(batteryPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                         QStringLiteral("PropertiesChanged"));
        signal << QStringLiteral("org.freedesktop.UPower.Device")
               << QVariantMap{{QStringLiteral("Percentage"), battery.percentage}} << QStringList{};
        m_bus.send(signal);
    }

    // Answers the calls it held back.
    void answerHeldCalls()
    {
        held = false;
        for (const QDBusMessage& call : std::exchange(m_heldCalls, {}))
            m_bus.send(call.createReply(QVariant::fromValue(devices())));
    }
    int heldCalls() const { return int(m_heldCalls.size()); }

    bool onBattery = true;
    bool held = false;
    // Answers the devices' list with another type than its interface names ("av", not "ao").
    bool garbled = false;
    FakeUPowerBattery battery;

public Q_SLOTS:
    QList<QDBusObjectPath> EnumerateDevices()
    {
        if (held) {
            setDelayedReply(true);
            m_heldCalls.append(message());
            return {};
        }
        if (garbled) {
            setDelayedReply(true);
            m_bus.send(message().createReply(QVariant(QVariantList{QVariant::fromValue(QDBusObjectPath(batteryPath))})));
            return {};
        }
        return devices();
    }

private:
    static QList<QDBusObjectPath> devices() { return {QDBusObjectPath(batteryPath)}; }

    QDBusConnection m_bus;
    bool m_registered = false;
    QList<QDBusMessage> m_heldCalls;
};
