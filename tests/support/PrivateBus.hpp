#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// A session bus of the test's own: a dbus-daemon started for the test and ended with this object,
// so that players and listeners of parallel tests never meet. `isRunning` is false when no daemon
// could be started (the test then skips).
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool isRunning() const { return !m_address.isEmpty(); }
    QString address() const { return m_address; }

    // A new connection of this process to the bus; each has its own unique name.
    QDBusConnection connect();
    // The environment of a child process that should use this bus as its session bus.
    QProcessEnvironment environment() const;
    // Ends the daemon now: every connection to it is lost.
    void stop();

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};
