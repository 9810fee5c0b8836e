#pragma once

#include <QByteArray>
#include <QMediaDevices>
#include <QAudioDevice>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>

// Records what the default output plays, from its monitor source, with the sound server's own
// recorder (parec, which comes with pulseaudio), as mono float samples. Another server (its
// address) and output (a sink's name) may be named instead of the session's default.
class MonitorRecorder {
public:
    MonitorRecorder() : MonitorRecorder({}, QString::fromUtf8(QMediaDevices::defaultAudioOutput().id())) {}
    MonitorRecorder(const QByteArray& server, const QString& sink)
    {
        m_process.setProgram(QStandardPaths::findExecutable(QStringLiteral("parec")));
        QStringList arguments{QStringLiteral("--device=%1.monitor").arg(sink),
                              QStringLiteral("--raw"), QStringLiteral("--format=float32le"),
                              QStringLiteral("--channels=1"), QStringLiteral("--rate=44100"),
                              QStringLiteral("--latency-msec=50")};
        if (!server.isEmpty())
            arguments << QStringLiteral("--server=%1").arg(QString::fromUtf8(server));
        m_process.setArguments(arguments);
        m_process.setStandardInputFile(QProcess::nullDevice());
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process, [this] {
            m_bytes += m_process.readAllStandardOutput();
        });
    }
    ~MonitorRecorder() { stop(); }

    bool available() const { return !m_process.program().isEmpty(); }
    bool start()
    {
        m_process.start();
        return m_process.waitForStarted(10000);
    }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(10000);
    }

    qint64 frames() const { return m_bytes.size() / qint64(sizeof(float)); }
    double rms() const
    {
        const auto* samples = reinterpret_cast<const float*>(m_bytes.constData());
        double sum = 0;
        for (qint64 i = 0; i < frames(); ++i)
            sum += double(samples[i]) * samples[i];
        return frames() ? std::sqrt(sum / double(frames())) : 0;
    }

private:
    QProcess m_process;
    QByteArray m_bytes;
};
