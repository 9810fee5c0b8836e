#include "platform/linux/ChimeSystemSounds.hpp"

#include "platform/linux/AudioThread.hpp"
#include "platform/linux/Chimes.hpp"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <mutex>

namespace {
QByteArray bytesOf(const std::vector<float>& samples)
{
    return QByteArray(reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size() * sizeof(float)));
}
} // namespace

// Plays buffers on the audio thread; each sink deletes itself when its buffer has run out.
class ChimeSystemSounds::Player final : public QObject {
public:
    void play(const QString& name, const QByteArray& samples)
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            report(QStringLiteral("failed %1: no audio output device").arg(name));
            return;
        }
        QAudioFormat format;
        format.setSampleRate(Chimes::sampleRate);
        format.setChannelCount(1);
        format.setChannelConfig(QAudioFormat::ChannelConfigMono);
        format.setSampleFormat(QAudioFormat::Float);
        auto* sink = new QAudioSink(device, format, this);
        auto* buffer = new QBuffer(sink);
        buffer->setData(samples);
        buffer->open(QIODevice::ReadOnly);
        connect(sink, &QAudioSink::stateChanged, this, [this, sink, name](QAudio::State state) {
            if (state == QAudio::IdleState || state == QAudio::StoppedState) {
                const QAudio::Error error = sink->error();
                sink->disconnect(this);
                sink->stop();
                sink->deleteLater();
                report(error == QAudio::NoError || error == QAudio::UnderrunError
                           ? QStringLiteral("ended %1").arg(name)
                           : QStringLiteral("failed %1: audio error %2").arg(name).arg(int(error)));
            }
        });
        sink->start(buffer);
        if (sink->error() == QAudio::OpenError) {
            sink->disconnect(this);
            sink->deleteLater();
            report(QStringLiteral("failed %1: the audio output could not be opened").arg(name));
            return;
        }
        report(QStringLiteral("started %1").arg(name));
    }

    void setObserver(Observer observer)
    {
        std::lock_guard lock(m_mutex);
        m_observer = std::move(observer);
    }

private:
    void report(const QString& event)
    {
        std::lock_guard lock(m_mutex);
        if (m_observer)
            m_observer(event);
    }

    std::mutex m_mutex;
    Observer m_observer;
};

ChimeSystemSounds::ChimeSystemSounds(AudioThread& thread) : m_player(new Player)
{
    m_player->moveToThread(thread.thread());
}

ChimeSystemSounds::~ChimeSystemSounds()
{
    m_player->deleteLater();
}

void ChimeSystemSounds::setObserver(Observer observer)
{
    m_player->setObserver(std::move(observer));
}

bool ChimeSystemSounds::play(const QString& name)
{
    auto cached = m_cache.constFind(name);
    if (cached == m_cache.constEnd()) {
        const std::vector<float> samples = Chimes::named(name);
        if (samples.empty())
            return false;
        cached = m_cache.insert(name, bytesOf(samples));
    }
    playSamples(name, *cached);
    return true;
}

void ChimeSystemSounds::beep()
{
    const QString name = QStringLiteral("beep");
    auto cached = m_cache.constFind(name);
    if (cached == m_cache.constEnd())
        cached = m_cache.insert(name, bytesOf(Chimes::beep()));
    playSamples(name, *cached);
}

void ChimeSystemSounds::playSamples(const QString& name, const QByteArray& samples)
{
    Player* player = m_player;
    QMetaObject::invokeMethod(m_player, [player, name, samples] { player->play(name, samples); }, Qt::QueuedConnection);
}
