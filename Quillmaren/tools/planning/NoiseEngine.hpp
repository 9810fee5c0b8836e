#pragma once

#include "tools/planning/FocusSound.hpp"

#include <QObject>

#include <cstdint>
#include <functional>

class AudioOutput;

// The focus-sound player, one per process, owned by the timer service. It plays one generated
// noise at a time through an audio output, where the samples are made on the output's audio
// thread (see NoiseEngine+Generator.hpp).
//
// play(sound, volume): `off` stops. Another sound than the one playing stops that one first,
// then starts the new sound with a fresh generator (a new non-zero random seed, filters at 0).
// The same sound again keeps its stream and generator (no restart, no click) and only changes
// the volume. The volume is kept here, clamped to 0 ... 1 (NaN as 0), and handed to every new
// stream. A stream that fails to start prints "[!] focus sound failed: <why>" and leaves the
// player silent; the next play with a sound tries again. Nothing stops on destruction: the
// owner stops the player at quit. Main thread only.
class NoiseEngine : public QObject {
    Q_OBJECT

public:
    class Generator;

    // Where the seeds of new generators come from; by default the system's random source.
    using SeedSource = std::function<std::uint32_t()>;

    // `output` outlives the player.
    explicit NoiseEngine(AudioOutput& output, SeedSource seeds = {}, QObject* parent = nullptr);

    void play(FocusSound sound, float volume);
    void stop();
    // Changes the volume, whether or not a sound plays.
    void setVolume(float volume);

    // The sound playing; `off` when silent.
    FocusSound playing() const { return m_playing; }
    // The clamped volume.
    float volume() const { return m_volume; }

    // 0 ... 1; below 0 and NaN give 0.
    static float clampedVolume(float volume);

private:
    void startStream(FocusSound sound);

    AudioOutput& m_output;
    SeedSource m_seeds;
    FocusSound m_playing = FocusSound::off;
    float m_volume = 0;
};
