#pragma once

#include "platform/DesktopSession.hpp"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QString>
#include <QStringList>

#include <functional>

// The desktop session on Linux, from what the desktop announces on D-Bus, without waiting for
// anything:
//   - the screen lockers' ActiveChanged signal on the session bus (org.freedesktop.ScreenSaver
//     for KDE, Xfce and others, org.gnome.ScreenSaver, org.cinnamon.ScreenSaver,
//     org.mate.ScreenSaver), on any object path;
//   - logind on the system bus: this session's Lock and Unlock signals and its LockedHint
//     property (the session is looked up by the process identifier), and the manager's
//     PrepareForSleep signal, whose end (false) is the wake-up.
// The screen counts as locked while either source says so. A locker that leaves the bus without
// saying it is no longer active (it crashed, it was killed) no longer counts: the panel would
// otherwise stay closed for good.
class LogindDesktopSession final : public DesktopSession, protected QDBusContext {
    Q_OBJECT

public:
    LogindDesktopSession(const QDBusConnection& sessionBus = QDBusConnection::sessionBus(),
                         const QDBusConnection& systemBus = QDBusConnection::systemBus(), QObject* parent = nullptr);

    bool isLocked() const override { return !m_activeLockers.isEmpty() || m_sessionLocked; }

    // QtDBus reaches public slots only.
public slots:
    void screenSaverActiveChanged(bool active);
    void prepareForSleep(bool starting);
    void sessionLock();
    void sessionUnlock();
    void sessionPropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    void followSession(const QString& path);
    void set(bool& flag, bool value);
    // Changes what locks the screen, announcing a change of isLocked().
    void change(const std::function<void()>& what);
    // A locker left the bus: it no longer locks the screen.
    void forgetLocker(const QString& locker);

    QDBusConnection m_sessionBus;
    QDBusConnection m_systemBus;
    // The connections of the lockers that said they are active (their unique names).
    QStringList m_activeLockers;
    QDBusServiceWatcher m_lockerWatch;
    bool m_sessionLocked = false;
};
