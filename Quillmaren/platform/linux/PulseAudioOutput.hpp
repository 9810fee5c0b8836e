#pragma once

#include "platform/AudioOutput.hpp"

#include <atomic>
#include <memory>

class PulseConnection;
struct pa_context;
struct pa_stream;

// The audio output on Linux: a playback stream on the sound server's default output, over the
// program's PulseAudio connection (see PulseConnection for why it is not Qt Multimedia's). The
// server asks for samples on libpulse's thread, where the source renders exactly the frames it
// wants, scaled by the volume in the samples themselves (a stream volume on the server may move
// the output's own volume with it). About a fifth of a second is kept buffered, so a new volume
// is heard that soon. A start while the server cannot be reached fails; the next start connects
// again.
class PulseAudioOutput final : public AudioOutput {
    Q_OBJECT

public:
    // `connection` outlives the output.
    explicit PulseAudioOutput(PulseConnection& connection, QObject* parent = nullptr);
    ~PulseAudioOutput() override;

    void start(std::shared_ptr<PcmSource> source, float volume) override;
    void setVolume(float volume) override;
    void stop() override;

    // Frames the sound server has taken from the stream started last; for tests and diagnostics.
    qint64 pulledFrames() const { return m_pulled.load(std::memory_order_relaxed); }

private:
    // With the connection locked, as everything below.
    void open(pa_context* context, quint64 generation);
    void end();
    void fail(quint64 generation, const QString& why);
    static void stateChanged(pa_stream* stream, void* self);
    static void write(pa_stream* stream, size_t bytes, void* self);

    PulseConnection& m_connection;
    // Counts the starts and stops; written on the main thread with the connection locked.
    quint64 m_generation = 0;
    pa_stream* m_stream = nullptr;
    std::shared_ptr<PcmSource> m_source;
    float m_volume = 1;
    std::atomic<qint64> m_pulled{0};
};
