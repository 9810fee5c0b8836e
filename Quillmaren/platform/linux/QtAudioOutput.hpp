#pragma once

#include "platform/AudioOutput.hpp"

#include <atomic>
#include <memory>

class AudioThread;

// The audio output on Linux: a QAudioSink (PulseAudio, or PipeWire's PulseAudio service) on the
// default output device, created, fed and destroyed on the audio thread. Pull mode: the sink reads
// from a device that asks the source for exactly the frames it wants. The main thread only posts
// work there and hears back about failures.
class QtAudioOutput final : public AudioOutput {
    Q_OBJECT

public:
    // `thread` outlives the output.
    explicit QtAudioOutput(AudioThread& thread, QObject* parent = nullptr);
    ~QtAudioOutput() override;

    void start(std::shared_ptr<PcmSource> source, float volume) override;
    void setVolume(float volume) override;
    void stop() override;

    // Frames the sound server has taken from the stream started last; for tests and diagnostics.
    qint64 pulledFrames() const;

    class Stream;

private:
    void reportFailure(quint64 generation, const QString& description);

    // Reached by the failure reports coming back from the audio thread while the output exists.
    std::shared_ptr<QtAudioOutput*> m_self;
    // Lives on the audio thread; retired there.
    Stream* m_stream;
    std::shared_ptr<std::atomic<qint64>> m_pulled;
    quint64 m_generation = 0;
};
