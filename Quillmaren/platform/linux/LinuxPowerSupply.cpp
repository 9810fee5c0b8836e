#include "platform/linux/LinuxPowerSupply.hpp"

#include "platform/linux/DBusValues.hpp"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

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

QDBusMessage getAll(const QString& path, const QString& interface)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, propertiesInterface, QStringLiteral("GetAll"));
    call << interface;
    return call;
}

QVariantMap propertiesOf(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return dbusValue<QVariantMap>(reply.arguments().constFirst(), QLatin1StringView("a{sv}")).value_or(QVariantMap());
}
} // namespace

LinuxPowerSupply::LinuxPowerSupply(const QDBusConnection& bus, const QString& folder, QObject* parent)
    : PowerSupply(parent), m_bus(bus), m_folder(folder)
{
    if (!m_bus.isConnected()) {
        m_source = Source::sysfs;
        return;
    }
    // Asked of the bus, not of UPower, so that a UPower that is installed but not running is not
    // started for us.
    QDBusMessage owned = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                        QStringLiteral("/org/freedesktop/DBus"),
                                                        QStringLiteral("org.freedesktop.DBus"),
                                                        QStringLiteral("NameHasOwner"));
    owned << service;
    // Watched before it is asked about: a change in between is not missed.
    m_upowerWatch.setConnection(m_bus);
    m_upowerWatch.setWatchMode(QDBusServiceWatcher::WatchForOwnerChange);
    m_upowerWatch.addWatchedService(service);
    connect(&m_upowerWatch, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) {
                if (owner.isEmpty())
                    upowerLeft();
                else
                    followUPower();
            });
    ask(owned, [this](const QDBusMessage& reply) {
        const bool running = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
            && reply.arguments().constFirst().toBool();
        if (!running) {
            if (m_source == Source::asking)
                m_source = Source::sysfs;
            return;
        }
        followUPower();
    });
}

void LinuxPowerSupply::followUPower()
{
    if (!std::exchange(m_listening, true)) {
        // Signals are matched by path alone: naming the service would have the connection ask the
        // bus for its owner and wait for the answer. A stray signal only brings a fresh reading.
        const QString signal = QStringLiteral("PropertiesChanged");
        m_bus.connect({}, managerPath, propertiesInterface, signal, this, SLOT(propertiesChanged()));
        m_bus.connect({}, managerPath, service, QStringLiteral("DeviceAdded"), this, SLOT(devicesChanged()));
        m_bus.connect({}, managerPath, service, QStringLiteral("DeviceRemoved"), this, SLOT(devicesChanged()));
    }
    m_batteryKnown = false;
    findBattery();
}

void LinuxPowerSupply::upowerLeft()
{
    ++m_search; // answers still on their way are dropped
    m_refreshing = false;
    m_refreshAgain = false;
    m_batteryKnown = false;
    m_source = Source::sysfs;
    m_reading.reset();
    if (m_monitoring)
        emit changed();
}

std::optional<BatteryReading> LinuxPowerSupply::internalBattery() const
{
    return m_source == Source::upower ? m_reading : readSysfs(m_folder);
}

void LinuxPowerSupply::ask(const QDBusMessage& call, std::function<void(const QDBusMessage&)> done)
{
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, callTimeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->reply());
    });
}

void LinuxPowerSupply::findBattery()
{
    const int search = ++m_search;
    ask(QDBusMessage::createMethodCall(service, managerPath, service, QStringLiteral("EnumerateDevices")),
        [this, search](const QDBusMessage& reply) {
            if (search != m_search)
                return;
            // Without an answer nothing is known: the folder stands in until UPower's next signal.
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
                return;
            QStringList devices;
            const auto paths = dbusValue<QList<QDBusObjectPath>>(reply.arguments().constFirst(), QLatin1StringView("ao"));
            for (const QDBusObjectPath& device : paths.value_or(QList<QDBusObjectPath>()))
                devices << device.path();
            chooseBattery(devices, 0);
        });
}

// Asks for the devices one after the other, in UPower's order, until one is the system battery.
void LinuxPowerSupply::chooseBattery(const QStringList& devices, qsizetype next)
{
    if (next >= devices.size()) {
        useBattery({});
        return;
    }
    const int search = m_search;
    ask(getAll(devices.at(next), deviceInterface), [this, search, devices, next](const QDBusMessage& reply) {
        if (search != m_search)
            return;
        const QVariantMap values = propertiesOf(reply);
        if (values.value(QStringLiteral("Type")).toUInt() == upowerBatteryType
            && values.value(QStringLiteral("PowerSupply")).toBool())
            useBattery(devices.at(next));
        else
            chooseBattery(devices, next + 1);
    });
}

void LinuxPowerSupply::useBattery(const QString& path)
{
    m_batteryKnown = true;
    const QString signal = QStringLiteral("PropertiesChanged");
    if (!m_batteryPath.isEmpty())
        m_bus.disconnect({}, m_batteryPath, propertiesInterface, signal, this, SLOT(propertiesChanged()));
    m_batteryPath = path;
    if (!m_batteryPath.isEmpty())
        m_bus.connect({}, m_batteryPath, propertiesInterface, signal, this, SLOT(propertiesChanged()));
    refresh();
}

void LinuxPowerSupply::refresh()
{
    if (!m_batteryKnown) {
        findBattery();
        return;
    }
    if (m_refreshing) {
        m_refreshAgain = true;
        return;
    }
    if (m_batteryPath.isEmpty()) {
        m_source = Source::upower; // UPower knows of no battery: there is none
        setReading(std::nullopt);
        return;
    }
    m_refreshing = true;
    const QString path = m_batteryPath;
    const int search = m_search;
    ask(getAll(path, deviceInterface), [this, path, search](const QDBusMessage& batteryReply) {
        ask(getAll(managerPath, service), [this, path, search, batteryReply](const QDBusMessage& managerReply) {
            if (search != m_search) // UPower left meanwhile
                return;
            m_refreshing = false;
            if (path != m_batteryPath) { // another battery was chosen meanwhile
                refresh();
                return;
            }
            if (batteryReply.type() != QDBusMessage::ReplyMessage) {
                m_refreshAgain = false;
                // A UPower that does not answer in time keeps the last reading; a device that is
                // gone is looked for again.
                if (batteryReply.errorName() != QLatin1String("org.freedesktop.DBus.Error.NoReply")) {
                    m_batteryKnown = false;
                    findBattery();
                }
                return;
            }
            m_source = Source::upower;
            setReading(readUPower(propertiesOf(batteryReply), propertiesOf(managerReply)));
            if (std::exchange(m_refreshAgain, false))
                refresh();
        });
    });
}

std::optional<BatteryReading> LinuxPowerSupply::readUPower(const QVariantMap& battery, const QVariantMap& manager)
{
    if (battery.contains(QStringLiteral("IsPresent")) && !battery.value(QStringLiteral("IsPresent")).toBool())
        return std::nullopt;
    bool ok = false;
    const double percentage = battery.value(QStringLiteral("Percentage")).toDouble(&ok);
    if (!ok || !std::isfinite(percentage))
        return std::nullopt;
    const bool onBattery = manager.value(QStringLiteral("OnBattery")).toBool();
    const bool charging = battery.value(QStringLiteral("State")).toUInt() == upowerCharging;
    // UPower reports 0 seconds while it has no estimate.
    const QVariant seconds = battery.value(charging ? QStringLiteral("TimeToFull") : QStringLiteral("TimeToEmpty"));
    return BatteryReading{std::clamp(percentage / 100.0, 0.0, 1.0), !onBattery, charging,
                          minutesFromSeconds(seconds.isValid() ? std::optional(seconds.toDouble()) : std::nullopt)};
}

void LinuxPowerSupply::setReading(const std::optional<BatteryReading>& reading)
{
    if (reading == m_reading)
        return;
    m_reading = reading;
    if (m_monitoring)
        emit changed();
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

bool LinuxPowerSupply::startMonitoring()
{
    // While UPower is still being asked, it may yet notify; should it turn out not to run, the
    // readings simply never announce themselves.
    if (m_source == Source::sysfs)
        return false;
    m_monitoring = true;
    return true;
}

void LinuxPowerSupply::stopMonitoring()
{
    m_monitoring = false;
}

void LinuxPowerSupply::propertiesChanged()
{
    refresh();
}

void LinuxPowerSupply::devicesChanged()
{
    findBattery();
}
