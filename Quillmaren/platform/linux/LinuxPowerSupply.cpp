#include "platform/linux/LinuxPowerSupply.hpp"

#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {
const QString service = QStringLiteral("org.freedesktop.UPower");
const QString managerPath = QStringLiteral("/org/freedesktop/UPower");
const QString deviceInterface = QStringLiteral("org.freedesktop.UPower.Device");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
constexpr uint upowerBatteryType = 2;
constexpr uint upowerCharging = 1; // the device's State

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(4096)).trimmed();
}

std::optional<double> readNumber(const QString& path)
{
    bool ok = false;
    const double value = readText(path).toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

std::optional<double> ratio(const QString& folder, const QString& now, const QString& full)
{
    const auto current = readNumber(folder + now);
    const auto maximum = readNumber(folder + full);
    if (!current || !maximum || *maximum <= 0)
        return std::nullopt;
    return *current / *maximum;
}

// Minutes from a time in seconds; nothing for an unknown (0 or negative) one.
std::optional<int> minutesFromSeconds(std::optional<double> seconds)
{
    if (!seconds || !std::isfinite(*seconds) || *seconds <= 0 || *seconds > 1e9)
        return std::nullopt;
    return int(std::lround(*seconds / 60.0));
}

// The battery's own estimate, else the time the present rate of (dis)charge needs: energy in µWh
// over power in µW, or charge in µAh over current in µA.
std::optional<int> sysfsMinutes(const QString& entry, bool charging)
{
    if (const auto own = minutesFromSeconds(readNumber(entry + (charging ? QStringLiteral("time_to_full_now")
                                                                          : QStringLiteral("time_to_empty_now")))))
        return own;
    for (const auto& [now, full, rate] : {std::tuple{"energy_now", "energy_full", "power_now"},
                                          std::tuple{"charge_now", "charge_full", "current_now"}}) {
        const auto present = readNumber(entry + QLatin1String(now));
        const auto capacity = readNumber(entry + QLatin1String(full));
        const auto flow = readNumber(entry + QLatin1String(rate));
        if (!present || !capacity || !flow || std::abs(*flow) <= 0)
            continue;
        const double hours = (charging ? *capacity - *present : *present) / std::abs(*flow);
        if (hours >= 0)
            return minutesFromSeconds(hours * 3600.0).value_or(0);
    }
    return std::nullopt;
}

QVariantMap properties(const QDBusConnection& bus, const QString& path, const QString& interface)
{
    QDBusInterface object(service, path, propertiesInterface, bus);
    object.setTimeout(2000);
    QDBusReply<QVariantMap> reply = object.call(QStringLiteral("GetAll"), interface);
    return reply.isValid() ? reply.value() : QVariantMap{};
}
} // namespace

LinuxPowerSupply::LinuxPowerSupply(const QDBusConnection& bus, const QString& folder, QObject* parent)
    : PowerSupply(parent), m_bus(bus), m_folder(folder)
{
    m_useUPower = m_bus.isConnected() && m_bus.interface()
        && m_bus.interface()->isServiceRegistered(service).value();
}

std::optional<BatteryReading> LinuxPowerSupply::internalBattery() const
{
    return m_useUPower ? readUPower() : readSysfs(m_folder);
}

std::optional<BatteryReading> LinuxPowerSupply::readSysfs(const QString& folder)
{
    const QDir dir(folder);
    std::optional<double> fraction;
    std::optional<bool> mainsOnline;
    QString batteryStatus;
    std::optional<int> minutes;
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        const QString entry = folder + QLatin1Char('/') + name + QLatin1Char('/');
        const QString type = readText(entry + QStringLiteral("type"));
        if (type == QLatin1String("Mains")) {
            const bool online = readText(entry + QStringLiteral("online")) == QLatin1String("1");
            mainsOnline = mainsOnline.value_or(false) || online;
            continue;
        }
        if (type != QLatin1String("Battery") || fraction)
            continue;
        // Mice, keyboards and headsets report their batteries with the scope "Device".
        if (readText(entry + QStringLiteral("scope")) == QLatin1String("Device"))
            continue;
        if (readText(entry + QStringLiteral("present")) == QLatin1String("0"))
            continue;
        fraction = ratio(entry, QStringLiteral("energy_now"), QStringLiteral("energy_full"));
        if (!fraction)
            fraction = ratio(entry, QStringLiteral("charge_now"), QStringLiteral("charge_full"));
        if (!fraction) {
            if (const auto capacity = readNumber(entry + QStringLiteral("capacity")))
                fraction = *capacity / 100.0;
        }
        if (fraction) {
            batteryStatus = readText(entry + QStringLiteral("status"));
            const bool charging = batteryStatus == QLatin1String("Charging");
            if (charging || batteryStatus == QLatin1String("Discharging"))
                minutes = sysfsMinutes(entry, charging);
        }
    }
    if (!fraction)
        return std::nullopt;
    const bool onAC = mainsOnline ? *mainsOnline : batteryStatus != QLatin1String("Discharging");
    return BatteryReading{std::clamp(*fraction, 0.0, 1.0), onAC, batteryStatus == QLatin1String("Charging"), minutes};
}

QString LinuxPowerSupply::batteryPath() const
{
    if (!m_batteryPath.isEmpty())
        return m_batteryPath;
    QDBusInterface manager(service, managerPath, service, m_bus);
    manager.setTimeout(2000);
    QDBusReply<QList<QDBusObjectPath>> devices = manager.call(QStringLiteral("EnumerateDevices"));
    if (!devices.isValid())
        return {};
    for (const QDBusObjectPath& device : devices.value()) {
        const QVariantMap values = properties(m_bus, device.path(), deviceInterface);
        if (values.value(QStringLiteral("Type")).toUInt() == upowerBatteryType
            && values.value(QStringLiteral("PowerSupply")).toBool()) {
            m_batteryPath = device.path();
            break;
        }
    }
    return m_batteryPath;
}

std::optional<BatteryReading> LinuxPowerSupply::readUPower() const
{
    const QString path = batteryPath();
    if (path.isEmpty())
        return std::nullopt;
    const QVariantMap battery = properties(m_bus, path, deviceInterface);
    if (battery.isEmpty()) {
        m_batteryPath.clear(); // gone; look again next time
        return std::nullopt;
    }
    if (battery.contains(QStringLiteral("IsPresent")) && !battery.value(QStringLiteral("IsPresent")).toBool())
        return std::nullopt;
    bool ok = false;
    const double percentage = battery.value(QStringLiteral("Percentage")).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    const QVariantMap manager = properties(m_bus, managerPath, service);
    const bool onBattery = manager.value(QStringLiteral("OnBattery")).toBool();
    const bool charging = battery.value(QStringLiteral("State")).toUInt() == upowerCharging;
    // UPower reports 0 seconds while it has no estimate.
    const QVariant seconds = battery.value(charging ? QStringLiteral("TimeToFull") : QStringLiteral("TimeToEmpty"));
    return BatteryReading{std::clamp(percentage / 100.0, 0.0, 1.0), !onBattery, charging,
                          minutesFromSeconds(seconds.isValid() ? std::optional(seconds.toDouble()) : std::nullopt)};
}

bool LinuxPowerSupply::startMonitoring()
{
    if (!m_useUPower)
        return false;
    if (m_monitoring)
        return true;
    const QString signal = QStringLiteral("PropertiesChanged");
    bool connected = m_bus.connect(service, managerPath, propertiesInterface, signal, this, SLOT(propertiesChanged()));
    const QString path = batteryPath();
    if (!path.isEmpty())
        connected = m_bus.connect(service, path, propertiesInterface, signal, this, SLOT(propertiesChanged()))
            || connected;
    m_monitoring = connected;
    return connected;
}

void LinuxPowerSupply::stopMonitoring()
{
    if (!m_monitoring)
        return;
    const QString signal = QStringLiteral("PropertiesChanged");
    m_bus.disconnect(service, managerPath, propertiesInterface, signal, this, SLOT(propertiesChanged()));
    if (!m_batteryPath.isEmpty())
        m_bus.disconnect(service, m_batteryPath, propertiesInterface, signal, this, SLOT(propertiesChanged()));
    m_monitoring = false;
}

void LinuxPowerSupply::propertiesChanged()
{
    emit changed();
}
