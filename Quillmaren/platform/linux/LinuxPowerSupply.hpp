#pragma once

#include "platform/PowerSupply.hpp"

#include <QDBusConnection>
#include <QString>

// Power sources on Linux: UPower over the system bus when it runs there, otherwise the kernel's
// /sys/class/power_supply folder (which offers no notifications).
class LinuxPowerSupply final : public PowerSupply {
    Q_OBJECT

public:
    static inline const QString sysfsRoot = QStringLiteral("/sys/class/power_supply");

    // `bus` is where UPower is looked for; `folder` is the sysfs fallback.
    explicit LinuxPowerSupply(const QDBusConnection& bus = QDBusConnection::systemBus(),
                              const QString& folder = sysfsRoot, QObject* parent = nullptr);

    bool usesUPower() const { return m_useUPower; }

    std::optional<BatteryReading> internalBattery() const override;
    bool startMonitoring() override;
    void stopMonitoring() override;

    // The reading of a power_supply folder: the first system battery (not a peripheral's),
    // and external power from the mains adapters (or the battery's status when there is none).
    static std::optional<BatteryReading> readSysfs(const QString& folder);

private Q_SLOTS:
    void propertiesChanged();

private:
    std::optional<BatteryReading> readUPower() const;
    QString batteryPath() const;

    QDBusConnection m_bus;
    QString m_folder;
    bool m_useUPower = false;
    bool m_monitoring = false;
    mutable QString m_batteryPath;
};
