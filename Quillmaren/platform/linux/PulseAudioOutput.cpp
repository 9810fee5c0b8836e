#include "platform/linux/PulseAudioOutput.hpp"

#include "platform/linux/PulseConnection.hpp"

#include <pulse/context.h>
#include <pulse/stream.h>
#include <pulse/timeval.h>

#include <algorithm>
#include <utility>
#include <cstring>

namespace {
constexpr qint64 frameBytes = AudioOutput::channelCount * qint64(sizeof(float));
// What the server keeps buffered.
constexpr pa_usec_t bufferedTime = 200 * PA_USEC_PER_MSEC;
// Frames rendered at a time, through a buffer on the stack (nothing is allocated on the way).
constexpr std::size_t chunkFrames = 512;
} // namespace

PulseAudioOutput::PulseAudioOutput(PulseConnection& connection, QObject* parent)
    : AudioOutput(parent), m_connection(connection)
{
}

PulseAudioOutput::~PulseAudioOutput()
{
    PulseConnection::Lock lock(m_connection);
    end();
}

void PulseAudioOutput::start(std::shared_ptr<PcmSource> source, float volume)
{
    PulseConnection::Lock lock(m_connection);
    end();
    const quint64 generation = ++m_generation;
    m_source = std::move(source);
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    m_pulled.store(0, std::memory_order_relaxed);
    m_connection.post(this, [this, generation] {
        m_connection.whenReady(
            this,
            [this, generation](pa_context* context) {
                if (generation == m_generation)
                    open(context, generation);
            },
            [this, generation](const QString& why) { fail(generation, why); });
    });
}

void PulseAudioOutput::setVolume(float volume)
{
    PulseConnection::Lock lock(m_connection);
    m_volume = std::clamp(volume, 0.0f, 1.0f);
}

void PulseAudioOutput::stop()
{
    PulseConnection::Lock lock(m_connection);
    ++m_generation;
    end();
}

void PulseAudioOutput::open(pa_context* context, quint64 generation)
{
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, AudioOutput::sampleRate, AudioOutput::channelCount};
    pa_stream* stream = pa_stream_new(context, "Focus sound", &spec, nullptr);
    if (!stream) {
        fail(generation, PulseConnection::errorText(context));
        return;
    }
    pa_stream_set_state_callback(stream, &PulseAudioOutput::stateChanged, this);
    pa_stream_set_write_callback(stream, &PulseAudioOutput::write, this);
    pa_buffer_attr buffer;
    buffer.maxlength = static_cast<uint32_t>(-1);
    buffer.tlength = static_cast<uint32_t>(pa_usec_to_bytes(bufferedTime, &spec));
    buffer.prebuf = static_cast<uint32_t>(-1);
    buffer.minreq = static_cast<uint32_t>(-1);
    buffer.fragsize = static_cast<uint32_t>(-1);
    m_stream = stream;
    // (A stream that fails at once may have been ended already, by its state callback.)
    if (pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0
        && m_stream == stream) {
        end();
        fail(generation, PulseConnection::errorText(context));
    }
}

void PulseAudioOutput::end()
{
    m_connection.forget(this);
    if (pa_stream* stream = std::exchange(m_stream, nullptr))
        m_connection.closeStream(stream);
    m_source.reset();
}

void PulseAudioOutput::fail(quint64 generation, const QString& why)
{
    // Heard on the main thread, where the output is destroyed too: a report still on its way
    // then goes with it.
    QMetaObject::invokeMethod(
        this,
        [this, generation, why] {
            if (generation == m_generation)
                emit failed(why);
        },
        Qt::QueuedConnection);
}

void PulseAudioOutput::stateChanged(pa_stream* stream, void* self)
{
    auto* output = static_cast<PulseAudioOutput*>(self);
    // (Terminated without a disconnect of ours: the connection was ended under it.)
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (stream != output->m_stream || (state != PA_STREAM_FAILED && state != PA_STREAM_TERMINATED))
        return;
    const QString why = PulseConnection::errorText(pa_stream_get_context(stream));
    output->end();
    output->fail(output->m_generation, why);
}

void PulseAudioOutput::write(pa_stream* stream, size_t bytes, void* self)
{
    auto* output = static_cast<PulseAudioOutput*>(self);
    if (stream != output->m_stream || !output->m_source)
        return;
    void* data = nullptr;
    size_t size = bytes;
    if (pa_stream_begin_write(stream, &data, &size) < 0 || !data)
        return;
    const auto frames = static_cast<std::size_t>(qint64(size) / frameBytes);
    auto* target = static_cast<char*>(data);
    float chunk[chunkFrames * AudioOutput::channelCount];
    const float volume = output->m_volume;
    for (std::size_t done = 0; done < frames;) {
        const std::size_t now = std::min(frames - done, chunkFrames);
        output->m_source->render(chunk, now);
        if (volume < 1.0f)
            for (std::size_t i = 0; i < now * AudioOutput::channelCount; ++i)
                chunk[i] *= volume;
        std::memcpy(target + done * frameBytes, chunk, now * frameBytes);
        done += now;
    }
    if (frames == 0) {
        pa_stream_cancel_write(stream);
        return;
    }
    pa_stream_write(stream, data, frames * frameBytes, nullptr, 0, PA_SEEK_RELATIVE);
    output->m_pulled.fetch_add(qint64(frames), std::memory_order_relaxed);
}
