#include "platform/linux/PortalMotionPreference.hpp"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
// The portal may be started by the first read of a session, and waits for its back-ends before it
// answers (many seconds at login): the read, which holds nothing up, waits as long as a D-Bus call
// does by default.
constexpr int readTimeout = 25000; // ms

// The portal wraps a value in one variant, or in two (the older Read).
QVariant unwrapped(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

PortalMotionPreference::PortalMotionPreference(const QDBusConnection& bus, QObject* parent)
    : MotionPreference(parent), m_bus(bus)
{
    if (!m_bus.isConnected())
        return;
    m_bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                  SLOT(settingChanged(QDBusMessage)));
    auto* arrivals = new QDBusServiceWatcher(portalService, m_bus, QDBusServiceWatcher::WatchForRegistration, this);
    connect(arrivals, &QDBusServiceWatcher::serviceRegistered, this, &PortalMotionPreference::readAll);
    readAll();
}

void PortalMotionPreference::readAll()
{
    read(gnomeNamespace, gnomeKey);
    read(kdeNamespace, kdeKey);
}

bool PortalMotionPreference::reducesMotion() const
{
    return MotionPreference::reducesMotion(m_animationsEnabled, m_animationSpeedFactor);
}

void PortalMotionPreference::read(const QString& group, const QString& key)
{
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    call << group << key;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, readTimeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, group, key](QDBusPendingCallWatcher* self) {
        const QDBusPendingReply<QDBusVariant> reply = *self;
        if (!reply.isError())
            take(group, key, reply.value().variant());
        self->deleteLater();
    });
}

void PortalMotionPreference::settingChanged(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() == 3)
        take(arguments[0].toString(), arguments[1].toString(), arguments[2]);
}

void PortalMotionPreference::take(const QString& group, const QString& key, const QVariant& value)
{
    const bool before = reducesMotion();
    const QVariant plain = unwrapped(value);
    if (group == gnomeNamespace && key == gnomeKey) {
        if (plain.metaType() == QMetaType::fromType<bool>())
            m_animationsEnabled = plain.toBool();
    } else if (group == kdeNamespace && key == kdeKey) {
        bool ok = false;
        const double factor = plain.toDouble(&ok);
        if (ok)
            m_animationSpeedFactor = factor;
    } else {
        return;
    }
    if (reducesMotion() != before)
        emit reducesMotionChanged();
}
