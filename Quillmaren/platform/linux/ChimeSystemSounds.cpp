#include "platform/linux/ChimeSystemSounds.hpp"

#include "platform/linux/Chimes.hpp"
#include "platform/linux/PulseConnection.hpp"

#include <pulse/context.h>
#include <pulse/operation.h>
#include <pulse/stream.h>

#include <algorithm>
#include <utility>

namespace {
QByteArray bytesOf(const std::vector<float>& samples)
{
    return QByteArray(reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size() * sizeof(float)));
}
} // namespace

// One sound on its way: its stream takes the samples as the server asks for them, then drains.
struct ChimeSystemSounds::Chime {
    ChimeSystemSounds* sounds;
    QString name;
    QByteArray samples;
    qsizetype written = 0;
    pa_stream* stream = nullptr;
    pa_operation* drain = nullptr;

    static void write(pa_stream* stream, size_t bytes, void* self)
    {
        auto* chime = static_cast<Chime*>(self);
        const qsizetype size = std::min(qsizetype(bytes), chime->samples.size() - chime->written);
        if (size > 0) {
            pa_stream_write(stream, chime->samples.constData() + chime->written, size_t(size), nullptr, 0,
                            PA_SEEK_RELATIVE);
            chime->written += size;
        }
        if (chime->written == chime->samples.size() && !chime->drain) {
            // Draining also starts a sound shorter than what the server buffers before it plays.
            pa_stream_set_write_callback(stream, nullptr, nullptr);
            chime->drain = pa_stream_drain(stream, &Chime::drained, chime);
        }
    }

    static void drained(pa_stream* stream, int success, void* self)
    {
        auto* chime = static_cast<Chime*>(self);
        pa_operation_unref(std::exchange(chime->drain, nullptr));
        chime->sounds->report(success ? QStringLiteral("ended %1").arg(chime->name)
                                      : QStringLiteral("failed %1: %2").arg(chime->name, PulseConnection::errorText(
                                                                                              pa_stream_get_context(stream))));
        chime->sounds->finish(chime);
    }

    static void stateChanged(pa_stream* stream, void* self)
    {
        // (Terminated without a disconnect of ours: the connection was ended under it.)
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (state != PA_STREAM_FAILED && state != PA_STREAM_TERMINATED)
            return;
        auto* chime = static_cast<Chime*>(self);
        chime->sounds->report(QStringLiteral("failed %1: %2")
                                  .arg(chime->name, PulseConnection::errorText(pa_stream_get_context(stream))));
        chime->sounds->finish(chime);
    }
};

ChimeSystemSounds::ChimeSystemSounds(PulseConnection& connection) : m_connection(connection) {}

ChimeSystemSounds::~ChimeSystemSounds()
{
    PulseConnection::Lock lock(m_connection);
    m_connection.forget(this);
    while (!m_playing.empty())
        finish(m_playing.back().get());
}

void ChimeSystemSounds::setObserver(Observer observer)
{
    std::lock_guard lock(m_observerMutex);
    m_observer = std::move(observer);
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
    PulseConnection::Lock lock(m_connection);
    m_connection.post(this, [this, name, samples] {
        m_connection.whenReady(
            this, [this, name, samples](pa_context* context) { open(context, name, samples); },
            [this, name](const QString& why) { report(QStringLiteral("failed %1: %2").arg(name, why)); });
    });
}

void ChimeSystemSounds::open(pa_context* context, const QString& name, const QByteArray& samples)
{
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, Chimes::sampleRate, 1};
    pa_stream* stream = pa_stream_new(context, name.toUtf8().constData(), &spec, nullptr);
    if (!stream) {
        report(QStringLiteral("failed %1: %2").arg(name, PulseConnection::errorText(context)));
        return;
    }
    auto chime = std::make_unique<Chime>(Chime{this, name, samples, 0, stream, nullptr});
    Chime* playing = chime.get();
    m_playing.push_back(std::move(chime));
    pa_stream_set_state_callback(stream, &Chime::stateChanged, playing);
    pa_stream_set_write_callback(stream, &Chime::write, playing);
    if (pa_stream_connect_playback(stream, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0) {
        // (Its state callback may have ended it already.)
        if (std::any_of(m_playing.begin(), m_playing.end(), [playing](const auto& each) { return each.get() == playing; })) {
            report(QStringLiteral("failed %1: %2").arg(name, PulseConnection::errorText(context)));
            finish(playing);
        }
        return;
    }
    report(QStringLiteral("started %1").arg(name));
}

void ChimeSystemSounds::finish(Chime* chime)
{
    const auto found =
        std::find_if(m_playing.begin(), m_playing.end(), [chime](const auto& each) { return each.get() == chime; });
    if (found == m_playing.end())
        return;
    const std::unique_ptr<Chime> ending = std::move(*found);
    m_playing.erase(found);
    if (chime->drain) {
        pa_operation_cancel(chime->drain);
        pa_operation_unref(chime->drain);
    }
    m_connection.closeStream(chime->stream);
}

void ChimeSystemSounds::report(const QString& event)
{
    std::lock_guard lock(m_observerMutex);
    if (m_observer)
        m_observer(event);
}
