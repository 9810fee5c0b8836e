#include "platform/linux/LogindDesktopSession.hpp"

#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <unistd.h>

namespace {

const QString logindServiceName = QStringLiteral("org.freedesktop.login1");
const QString logindManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString logindManagerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString logindSessionInterface = QStringLiteral("org.freedesktop.login1.Session");
const QString logindPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
constexpr int logindLookupTimeout = 3000; // ms

} // namespace

LogindDesktopSession::LogindDesktopSession(const QDBusConnection& sessionBus, const QDBusConnection& systemBus,
                                           QObject* parent)
    : DesktopSession(parent), m_sessionBus(sessionBus), m_systemBus(systemBus)
{
    m_lockerWatch.setConnection(m_sessionBus);
    m_lockerWatch.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(&m_lockerWatch, &QDBusServiceWatcher::serviceUnregistered, this, &LogindDesktopSession::forgetLocker);
    if (m_sessionBus.isConnected()) {
        for (const char* interface : {"org.freedesktop.ScreenSaver", "org.gnome.ScreenSaver",
                                      "org.cinnamon.ScreenSaver", "org.mate.ScreenSaver"})
            m_sessionBus.connect({}, {}, QString::fromLatin1(interface), QStringLiteral("ActiveChanged"), this,
                                 SLOT(screenSaverActiveChanged(bool)));
    }
    if (!m_systemBus.isConnected())
        return;
    m_systemBus.connect(logindServiceName, logindManagerPath, logindManagerInterface, QStringLiteral("PrepareForSleep"), this,
                        SLOT(prepareForSleep(bool)));
    QDBusMessage call = QDBusMessage::createMethodCall(logindServiceName, logindManagerPath, logindManagerInterface,
                                                       QStringLiteral("GetSessionByPID"));
    call << quint32(::getpid());
    auto* watcher = new QDBusPendingCallWatcher(m_systemBus.asyncCall(call, logindLookupTimeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* self) {
        const QDBusPendingReply<QDBusObjectPath> reply = *self;
        if (!reply.isError())
            followSession(reply.value().path());
        self->deleteLater();
    });
}

void LogindDesktopSession::followSession(const QString& path)
{
    m_systemBus.connect(logindServiceName, path, logindSessionInterface, QStringLiteral("Lock"), this, SLOT(sessionLock()));
    m_systemBus.connect(logindServiceName, path, logindSessionInterface, QStringLiteral("Unlock"), this, SLOT(sessionUnlock()));
    m_systemBus.connect(logindServiceName, path, logindPropertiesInterface, QStringLiteral("PropertiesChanged"), this,
                        SLOT(sessionPropertiesChanged(QString, QVariantMap, QStringList)));
}

void LogindDesktopSession::change(const std::function<void()>& what)
{
    const bool was = isLocked();
    what();
    if (isLocked() != was)
        emit lockedChanged();
}

void LogindDesktopSession::set(bool& flag, bool value)
{
    change([&] { flag = value; });
}

void LogindDesktopSession::screenSaverActiveChanged(bool active)
{
    // Lockers may announce on several interfaces at once; any of them saying it is inactive
    // unlocks, as before.
    if (!active) {
        change([&] { m_activeLockers.clear(); });
        m_lockerWatch.setWatchedServices({});
        return;
    }
    const QString locker = calledFromDBus() ? message().service() : QString();
    if (m_activeLockers.contains(locker))
        return;
    change([&] { m_activeLockers.append(locker); });
    if (locker.isEmpty())
        return;
    m_lockerWatch.addWatchedService(locker);
    // Gone already, before the watch began: nothing will announce it.
    const QString bus = QStringLiteral("org.freedesktop.DBus");
    QDBusMessage owned = QDBusMessage::createMethodCall(bus, QStringLiteral("/org/freedesktop/DBus"), bus,
                                                        QStringLiteral("NameHasOwner"));
    owned << locker;
    auto* watcher = new QDBusPendingCallWatcher(m_sessionBus.asyncCall(owned, logindLookupTimeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, locker](QDBusPendingCallWatcher* self) {
        const QDBusPendingReply<bool> reply = *self;
        if (!reply.isError() && !reply.value())
            forgetLocker(locker);
        self->deleteLater();
    });
}

void LogindDesktopSession::forgetLocker(const QString& locker)
{
    change([&] { m_activeLockers.removeAll(locker); });
    m_lockerWatch.removeWatchedService(locker);
}

void LogindDesktopSession::prepareForSleep(bool starting)
{
    if (!starting)
        emit resumed();
}

void LogindDesktopSession::sessionLock()
{
    set(m_sessionLocked, true);
}

void LogindDesktopSession::sessionUnlock()
{
    set(m_sessionLocked, false);
}

void LogindDesktopSession::sessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                                    const QStringList&)
{
    if (interface == logindSessionInterface && changed.contains(QStringLiteral("LockedHint")))
        set(m_sessionLocked, changed.value(QStringLiteral("LockedHint")).toBool());
}
