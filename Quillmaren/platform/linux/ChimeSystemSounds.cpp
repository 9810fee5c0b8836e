#include "platform/linux/ChimeSystemSounds.hpp"

#include "platform/linux/AudioThread.hpp"
#include "platform/linux/Chimes.hpp"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QSet>

#include <mutex>

namespace {
QByteArray bytesOf(const std::vector<float>& samples)
{
    return QByteArray(reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size() * sizeof(float)));
}
} // namespace

// Plays buffers on the audio thread, each through a sink of its own that goes once its buffer
// has run out (see AudioWorker for why sinks are deleted only from posted calls).
class ChimeSystemSounds::Player final : public AudioWorker {
public:
    using AudioWorker::AudioWorker;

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
        m_sinks.insert(sink);
        connect(sink, &QAudioSink::stateChanged, this, [this, sink, name](QAudio::State state) {
            if (state != QAudio::IdleState && state != QAudio::StoppedState)
                return;
            const QAudio::Error error = sink->error();
            sink->disconnect(this);
            report(error == QAudio::NoError || error == QAudio::UnderrunError
                       ? QStringLiteral("ended %1").arg(name)
                       : QStringLiteral("failed %1: audio error %2").arg(name).arg(int(error)));
            // Not while the sink is still announcing its state.
            post([this, sink] { finish(sink); });
        });
        sink->start(buffer);
        if (sink->error() == QAudio::OpenError) {
            sink->disconnect(this);
            finish(sink);
            report(QStringLiteral("failed %1: the audio output could not be opened").arg(name));
            return;
        }
        report(QStringLiteral("started %1").arg(name));
    }

    // Stops every sound still playing.
    void stopAll()
    {
        while (!m_sinks.isEmpty())
            finish(*m_sinks.begin());
    }

    void setObserver(Observer observer)
    {
        std::lock_guard lock(m_mutex);
        m_observer = std::move(observer);
    }

private:
    void finish(QAudioSink* sink)
    {
        if (!m_sinks.remove(sink))
            return;
        sink->disconnect(this);
        sink->stop();
        delete sink;
    }

    void report(const QString& event)
    {
        std::lock_guard lock(m_mutex);
        if (m_observer)
            m_observer(event);
    }

    QSet<QAudioSink*> m_sinks;
    std::mutex m_mutex;
    Observer m_observer;
};

ChimeSystemSounds::ChimeSystemSounds(AudioThread& thread) : m_player(new Player(thread)) {}

ChimeSystemSounds::~ChimeSystemSounds()
{
    Player* player = m_player;
    player->retire([player] { player->stopAll(); });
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
    m_player->post([player, name, samples] { player->play(name, samples); });
}
