#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A session bus of the test's own: a dbus-daemon started for the test and ended with this object,
// so that players and listeners of parallel tests never meet. It starts no service on demand: what
// answers on it is what the test put there, whatever the machine has installed (a desktop portal,
// a keyring). `isRunning` is false when no daemon could be started (the test then skips).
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
    QTemporaryDir m_folder; // the daemon's configuration
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};
