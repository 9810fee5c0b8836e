#pragma once

#include "platform/PowerSupply.hpp"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QString>
#include <QVariantMap>

#include <functional>

// Power sources on Linux: UPower over the system bus when it runs there, otherwise the kernel's
// /sys/class/power_supply folder (which offers no notifications).
//
// UPower is never waited for: every call to it is asynchronous, and a UPower that hangs only
// delays its answers. The battery's reading is kept from UPower's last answers and read again
// whenever UPower announces a change; until UPower has answered (or where it does not run), a
// reading comes from the folder. UPower leaving the bus (stopped, crashed, being upgraded) hands
// the readings back to the folder (its last answer would stand for hours otherwise), and UPower
// coming (back) takes them over again. `changed` is announced, while monitoring, for every new
// reading.
class LinuxPowerSupply final : public PowerSupply {
    Q_OBJECT

public:
    static inline const QString sysfsRoot = QStringLiteral("/sys/class/power_supply");
    // How long an answer of UPower is waited for before that call counts as failed.
    static constexpr int callTimeout = 2000;

    // `bus` is where UPower is looked for; `folder` is the sysfs fallback.
    explicit LinuxPowerSupply(const QDBusConnection& bus = QDBusConnection::systemBus(),
                              const QString& folder = sysfsRoot, QObject* parent = nullptr);

    // Whether the readings come from UPower (it answered); false while it is being asked and
    // where it does not run.
    bool usesUPower() const { return m_source == Source::upower; }

    std::optional<BatteryReading> internalBattery() const override;
    bool startMonitoring() override;
    void stopMonitoring() override;

    // The reading of a power_supply folder: the first system battery (not a peripheral's),
    // and external power from the mains adapters (or the battery's status when there is none).
    static std::optional<BatteryReading> readSysfs(const QString& folder);
    // The reading of UPower's battery device and manager properties; nothing without a usable
    // percentage or for an empty bay.
    static std::optional<BatteryReading> readUPower(const QVariantMap& battery, const QVariantMap& manager);

private Q_SLOTS:
    void propertiesChanged();
    void devicesChanged();

private:
    enum class Source { asking, upower, sysfs };

    // Sends `call` and hands its reply to `done` on the main thread, without waiting for it.
    void ask(const QDBusMessage& call, std::function<void(const QDBusMessage&)> done);
    // UPower runs: its signals are heard and the battery is looked for.
    void followUPower();
    // UPower left the bus: the folder's readings stand in.
    void upowerLeft();
    void findBattery();
    void chooseBattery(const QStringList& devices, qsizetype next);
    void useBattery(const QString& path);
    void refresh();
    void setReading(const std::optional<BatteryReading>& reading);

    QDBusConnection m_bus;
    QString m_folder;
    QDBusServiceWatcher m_upowerWatch;
    bool m_listening = false; // UPower's signals are connected
    Source m_source = Source::asking;
    bool m_monitoring = false;
    // A search for the battery has finished; `m_batteryPath` is its result (empty: none).
    bool m_batteryKnown = false;
    QString m_batteryPath;
    std::optional<BatteryReading> m_reading;
    // A refresh is on its way; another change came in meanwhile.
    bool m_refreshing = false;
    bool m_refreshAgain = false;
    // Counts the searches for the battery, so that an older search's answers are dropped.
    int m_search = 0;
};
