#include "platform/linux/QtAudioOutput.hpp"

#include "platform/linux/AudioThread.hpp"

#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <utility>

namespace {

// What the sink reads: the source's frames, exactly as many as asked for, never an end.
class SourceDevice final : public QIODevice {
public:
    SourceDevice(std::shared_ptr<PcmSource> source, std::atomic<qint64>& pulled, QObject* parent)
        : QIODevice(parent), m_source(std::move(source)), m_pulled(pulled)
    {
        open(QIODevice::ReadOnly);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return chunkFrames * frameBytes + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Whole frames, rendered through an aligned buffer on the stack (no allocation here).
        const qint64 frames = maxSize / frameBytes;
        qint64 done = 0;
        while (done < frames) {
            const auto now = static_cast<std::size_t>(std::min<qint64>(frames - done, chunkFrames));
            m_source->render(m_chunk, now);
            std::memcpy(data + done * frameBytes, m_chunk, now * frameBytes);
            done += static_cast<qint64>(now);
        }
        m_pulled.fetch_add(done, std::memory_order_relaxed);
        return done * frameBytes;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    static constexpr qint64 chunkFrames = 512;
    static constexpr qint64 frameBytes = AudioOutput::channelCount * qint64(sizeof(float));

    std::shared_ptr<PcmSource> m_source;
    std::atomic<qint64>& m_pulled;
    float m_chunk[chunkFrames * AudioOutput::channelCount];
};

QString errorText(QAudio::Error error)
{
    switch (error) {
    case QAudio::OpenError: return QStringLiteral("the audio output could not be opened");
    case QAudio::IOError: return QStringLiteral("the audio output failed while writing");
    case QAudio::UnderrunError: return QStringLiteral("the audio output ran dry");
    case QAudio::FatalError: return QStringLiteral("the audio output stopped working");
    case QAudio::NoError: break;
    }
    return QStringLiteral("unknown audio error");
}

} // namespace

// The one playing sink, if any. Every member function runs on the audio thread, posted through
// the worker, and may find another one running (see AudioWorker).
class QtAudioOutput::Stream final : public AudioWorker {
public:
    using Failure = std::function<void(quint64 generation, const QString& description)>;

    Stream(AudioThread& thread, Failure failure, std::shared_ptr<std::atomic<qint64>> pulled)
        : AudioWorker(thread), m_failure(std::move(failure)), m_pulled(std::move(pulled))
    {
    }

    void start(quint64 generation, std::shared_ptr<PcmSource> source, float volume)
    {
        stop();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            m_failure(generation, QStringLiteral("no audio output device"));
            return;
        }
        QAudioFormat format;
        format.setSampleRate(AudioOutput::sampleRate);
        format.setChannelCount(AudioOutput::channelCount);
        format.setChannelConfig(QAudioFormat::ChannelConfigStereo);
        format.setSampleFormat(QAudioFormat::Float);
        if (!device.isFormatSupported(format)) {
            m_failure(generation, QStringLiteral("%1 cannot play 44.1 kHz stereo float").arg(device.description()));
            return;
        }
        m_sink = new QAudioSink(device, format, this);
        m_sink->setVolume(volume);
        m_pulled->store(0);
        m_device = new SourceDevice(std::move(source), *m_pulled, m_sink);
        QAudioSink* sink = m_sink;
        QObject::connect(sink, &QAudioSink::stateChanged, this, [this, sink, generation](QAudio::State state) {
            if (state == QAudio::StoppedState && sink == m_sink && sink->error() != QAudio::NoError) {
                // Not while the sink is still announcing its state.
                const QString why = errorText(sink->error());
                post([this, sink, generation, why] {
                    if (sink != m_sink)
                        return;
                    stop();
                    m_failure(generation, why);
                });
            }
        });
        sink->start(m_device);
        if (sink == m_sink && sink->error() != QAudio::NoError) {
            const QString why = errorText(sink->error());
            stop();
            m_failure(generation, why);
        }
    }

    void setVolume(float volume)
    {
        if (m_sink)
            m_sink->setVolume(volume);
    }

    // The sink goes with the device it reads (its child). Deleting it may run other posted calls
    // (see AudioWorker), so the stream lets go of it first.
    void stop()
    {
        if (!m_sink)
            return;
        QAudioSink* sink = std::exchange(m_sink, nullptr);
        m_device = nullptr;
        sink->disconnect(this);
        sink->stop();
        delete sink;
    }

private:
    Failure m_failure;
    std::shared_ptr<std::atomic<qint64>> m_pulled;
    QAudioSink* m_sink = nullptr;
    SourceDevice* m_device = nullptr;
};

QtAudioOutput::QtAudioOutput(AudioThread& thread, QObject* parent)
    : AudioOutput(parent),
      m_self(std::make_shared<QtAudioOutput*>(this)),
      m_pulled(std::make_shared<std::atomic<qint64>>(0))
{
    std::weak_ptr<QtAudioOutput*> self = m_self;
    const auto failure = [self](quint64 generation, const QString& description) {
        // Back on the main thread, where the output is destroyed too: it is there or gone.
        QCoreApplication* application = QCoreApplication::instance();
        if (!application)
            return;
        QMetaObject::invokeMethod(
            application,
            [self, generation, description] {
                if (const auto output = self.lock())
                    (*output)->reportFailure(generation, description);
            },
            Qt::QueuedConnection);
    };
    m_stream = new Stream(thread, failure, m_pulled);
}

QtAudioOutput::~QtAudioOutput()
{
    Stream* stream = m_stream;
    stream->retire([stream] { stream->stop(); });
}

void QtAudioOutput::start(std::shared_ptr<PcmSource> source, float volume)
{
    const quint64 generation = ++m_generation;
    Stream* stream = m_stream;
    m_stream->post([stream, generation, source = std::move(source), volume]() mutable {
        stream->start(generation, std::move(source), volume);
    });
}

void QtAudioOutput::setVolume(float volume)
{
    Stream* stream = m_stream;
    m_stream->post([stream, volume] { stream->setVolume(volume); });
}

void QtAudioOutput::stop()
{
    ++m_generation;
    Stream* stream = m_stream;
    m_stream->post([stream] { stream->stop(); });
}

qint64 QtAudioOutput::pulledFrames() const
{
    return m_pulled->load(std::memory_order_relaxed);
}

void QtAudioOutput::reportFailure(quint64 generation, const QString& description)
{
    if (generation == m_generation)
        emit failed(description);
}
