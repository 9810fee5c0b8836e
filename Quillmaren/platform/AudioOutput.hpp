#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <memory>

// Generated sound for an audio stream: frames of `AudioOutput::channelCount` interleaved 32-bit
// float samples at `AudioOutput::sampleRate`. The stream calls `render` on its own audio thread,
// never on the main thread, so it must not block, lock or allocate.
class PcmSource {
public:
    virtual ~PcmSource() = default;
    // Fills exactly `frames` frames; 0 frames writes nothing.
    virtual void render(float* interleaved, std::size_t frames) noexcept = 0;
};

// One stream of generated sound to the desktop's default output, pulled from a source on an audio
// thread of its own, so that a busy main thread never starves it. At most one stream plays: a new
// start replaces the one before. Every call comes from the main thread and returns at once.
class AudioOutput : public QObject {
    Q_OBJECT

public:
    static constexpr int sampleRate = 44100;
    static constexpr int channelCount = 2;

    using QObject::QObject;

    // Starts a new stream at `volume` (0 ... 1) that pulls from `source`; the stream keeps the
    // source until it is stopped or replaced. A stream that cannot start stays silent and
    // announces `failed` (later, on the main thread) unless it was stopped or replaced by then.
    virtual void start(std::shared_ptr<PcmSource> source, float volume) = 0;
    // The volume of the playing stream (0 ... 1); nothing when none plays.
    virtual void setVolume(float volume) = 0;
    // Ends the stream and drops its source; safe when none plays.
    virtual void stop() = 0;

signals:
    // The stream started last could not play; `description` says why.
    void failed(const QString& description);
};
