#pragma once

#include "platform/DesktopSession.hpp"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>

// The desktop session on Linux, from what the desktop announces on D-Bus, without waiting for
// anything:
//   - the screen lockers' ActiveChanged signal on the session bus (org.freedesktop.ScreenSaver
//     for KDE, Xfce and others, org.gnome.ScreenSaver, org.cinnamon.ScreenSaver,
//     org.mate.ScreenSaver), on any object path;
//   - logind on the system bus: this session's Lock and Unlock signals and its LockedHint
//     property (the session is looked up by the process identifier), and the manager's
//     PrepareForSleep signal, whose end (false) is the wake-up.
// The screen counts as locked while either source says so.
class LogindDesktopSession final : public DesktopSession {
    Q_OBJECT

public:
    LogindDesktopSession(const QDBusConnection& sessionBus = QDBusConnection::sessionBus(),
                         const QDBusConnection& systemBus = QDBusConnection::systemBus(), QObject* parent = nullptr);

    bool isLocked() const override { return m_screenSaverActive || m_sessionLocked; }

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

    QDBusConnection m_sessionBus;
    QDBusConnection m_systemBus;
    bool m_screenSaverActive = false;
    bool m_sessionLocked = false;
};
