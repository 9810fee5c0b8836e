#pragma once

#include "ChildProcess.hpp"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>

// A PulseAudio server of a test's own, apart from the session's that other tests play into: one
// null sink, "quillmaren_null", as its only output, listening on a socket in a folder of its own.
// The test stops it and starts it again on the same socket, as a desktop's sound server goes away
// and comes back. Stopped when the object goes.
class PrivateSoundServer {
public:
    static inline const QString sinkName = QStringLiteral("quillmaren_null");

    PrivateSoundServer() : m_program(QStandardPaths::findExecutable(QStringLiteral("pulseaudio")))
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(m_dir.path() + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                         | QFileDevice::ExeOwner);
    }
    ~PrivateSoundServer() { stop(); }
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    // Whether this machine has a pulseaudio to run.
    bool available() const { return !m_program.isEmpty() && m_dir.isValid(); }
    // The server's address, for clients.
    QByteArray address() const { return "unix:" + QFile::encodeName(socketPath()); }
    // What the server printed, for a failure's message.
    QString log() const
    {
        QFile file(m_dir.path() + QStringLiteral("/pulseaudio.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll().right(2000)) : QString();
    }

    // Starts the server and waits until it listens; false when it did not come up.
    bool start()
    {
        stop();
        QFile::remove(socketPath());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path() + QStringLiteral("/run"));
        // Off the session bus (and unable to start one through the display): a sound server takes
        // the bus's one name for PulseAudio, and a second test's server would end at its start.
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        environment.remove(QStringLiteral("DISPLAY"));
        m_process.setProcessEnvironment(environment);
        m_process.setStandardInputFile(QProcess::nullDevice());
        m_process.setStandardOutputFile(m_dir.path() + QStringLiteral("/pulseaudio.log"), QIODevice::Append);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // Gone with the test, even a frozen one: a test ended by ctest's time-out, a crash or a
        // Ctrl+C while its server was stopped left it stopped for good.
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_process.start(m_program,
                        {QStringLiteral("--daemonize=no"), QStringLiteral("--use-pid-file=no"),
                         QStringLiteral("--disallow-exit"), QStringLiteral("--exit-idle-time=-1"), QStringLiteral("-n"),
                         QStringLiteral("--load=module-null-sink sink_name=%1 sink_properties=device.description=Null")
                             .arg(sinkName),
                         QStringLiteral("--load=module-native-protocol-unix socket=%1").arg(socketPath()),
                         QStringLiteral("--log-target=stderr")});
        return m_process.waitForStarted(ChildProcess::patience)
            && QTest::qWaitFor([&] { return QFile::exists(socketPath()) || m_process.state() == QProcess::NotRunning; },
                               ChildProcess::patience)
            && m_process.state() == QProcess::Running;
    }

    // Stops the server where it stands and lets it go on, as a server that hangs for a while.
    void freeze() { signal(SIGSTOP); }
    void thaw() { signal(SIGCONT); }

    // Whether this machine has pactl, which `streams` asks.
    static bool canCountStreams() { return !QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty(); }
    // The number of streams playing into the server now (its sink inputs); -1 when it cannot be
    // asked (no pactl here, or pactl failed: `why` says what it printed). Not while it is frozen.
    int streams(QString* why = nullptr) const
    {
        const QString pactl = QStandardPaths::findExecutable(QStringLiteral("pactl"));
        if (pactl.isEmpty())
            return -1;
        QProcess process;
        process.start(pactl, {QStringLiteral("--server"), QString::fromUtf8(address()), QStringLiteral("list"),
                              QStringLiteral("short"), QStringLiteral("sink-inputs")});
        if (!process.waitForFinished(ChildProcess::patience) || process.exitCode() != 0) {
            if (why)
                *why = QString::fromUtf8(process.readAllStandardError()) + process.errorString();
            return -1;
        }
        return int(process.readAllStandardOutput().count('\n'));
    }

    // Ends the server and waits until it is gone.
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        thaw();
        m_process.terminate();
        if (!m_process.waitForFinished(ChildProcess::patience)) {
            m_process.kill();
            m_process.waitForFinished(ChildProcess::patience);
        }
    }

private:
    void signal(int number)
    {
        if (m_process.state() != QProcess::NotRunning)
            ::kill(pid_t(m_process.processId()), number);
    }
    QString socketPath() const { return m_dir.path() + QStringLiteral("/native"); }

    QTemporaryDir m_dir;
    QString m_program;
    QProcess m_process;
};
