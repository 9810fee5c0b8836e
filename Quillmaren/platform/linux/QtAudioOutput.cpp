#include "platform/linux/QtAudioOutput.hpp"

#include "platform/linux/AudioThread.hpp"

#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QPointer>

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

// The one playing sink, if any. Every member function runs on the audio thread.
class QtAudioOutput::Stream final : public QObject {
public:
    using Failure = std::function<void(quint64 generation, const QString& description)>;

    Stream(Failure failure, std::shared_ptr<std::atomic<qint64>> pulled)
        : m_failure(std::move(failure)), m_pulled(std::move(pulled))
    {
    }
    ~Stream() override { stop(); }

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
        m_device = new SourceDevice(std::move(source), *m_pulled, this);
        QObject::connect(m_sink, &QAudioSink::stateChanged, this, [this, generation](QAudio::State state) {
            if (state == QAudio::StoppedState && m_sink && m_sink->error() != QAudio::NoError) {
                const QString why = errorText(m_sink->error());
                stop();
                m_failure(generation, why);
            }
        });
        m_sink->start(m_device);
        if (m_sink && m_sink->error() != QAudio::NoError) {
            const QString why = errorText(m_sink->error());
            stop();
            m_failure(generation, why);
        }
    }

    void setVolume(float volume)
    {
        if (m_sink)
            m_sink->setVolume(volume);
    }

    void stop()
    {
        if (!m_sink)
            return;
        QAudioSink* sink = std::exchange(m_sink, nullptr);
        sink->disconnect(this);
        sink->stop();
        delete sink;
        delete std::exchange(m_device, nullptr);
    }

private:
    Failure m_failure;
    std::shared_ptr<std::atomic<qint64>> m_pulled;
    QAudioSink* m_sink = nullptr;
    SourceDevice* m_device = nullptr;
};

QtAudioOutput::QtAudioOutput(AudioThread& thread, QObject* parent)
    : AudioOutput(parent), m_pulled(std::make_shared<std::atomic<qint64>>(0))
{
    QPointer<QtAudioOutput> self(this);
    m_stream = new Stream([self](quint64 generation, const QString& description) {
        // Back on the main thread, unless the output is gone by then.
        QMetaObject::invokeMethod(
            self.get(),
            [self, generation, description] {
                if (self)
                    self->reportFailure(generation, description);
            },
            Qt::QueuedConnection);
    }, m_pulled);
    m_stream->moveToThread(thread.thread());
}

QtAudioOutput::~QtAudioOutput()
{
    m_stream->deleteLater();
}

void QtAudioOutput::start(std::shared_ptr<PcmSource> source, float volume)
{
    const quint64 generation = ++m_generation;
    Stream* stream = m_stream;
    QMetaObject::invokeMethod(
        m_stream, [stream, generation, source = std::move(source), volume]() mutable {
            stream->start(generation, std::move(source), volume);
        },
        Qt::QueuedConnection);
}

void QtAudioOutput::setVolume(float volume)
{
    Stream* stream = m_stream;
    QMetaObject::invokeMethod(m_stream, [stream, volume] { stream->setVolume(volume); }, Qt::QueuedConnection);
}

void QtAudioOutput::stop()
{
    ++m_generation;
    Stream* stream = m_stream;
    QMetaObject::invokeMethod(m_stream, [stream] { stream->stop(); }, Qt::QueuedConnection);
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
