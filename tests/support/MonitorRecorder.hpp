#pragma once

#include <QByteArray>
#include <QMediaDevices>
#include <QAudioDevice>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>

// Records what the default output plays, from its monitor source, with the sound server's own
// recorder (parec, which comes with pulseaudio), as mono float samples.
class MonitorRecorder {
public:
    MonitorRecorder()
    {
        m_process.setProgram(QStandardPaths::findExecutable(QStringLiteral("parec")));
        m_process.setArguments({QStringLiteral("--device=%1.monitor").arg(QString::fromUtf8(
                                    QMediaDevices::defaultAudioOutput().id())),
                                QStringLiteral("--raw"), QStringLiteral("--format=float32le"),
                                QStringLiteral("--channels=1"), QStringLiteral("--rate=44100"),
                                QStringLiteral("--latency-msec=50")});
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
