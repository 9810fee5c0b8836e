#pragma once

#include "Date.hpp"

#include <QByteArray>
#include <QHashFunctions>
#include <QString>

#include <cstdint>
#include <optional>

// The item the system reports as playing, built from the now-playing adapter's stream.
struct NowPlayingTrack {
    QString bundleIdentifier;           // application that plays; may be empty
    QString title;                      // may be empty
    std::optional<QString> artist;      // never empty when present
    std::optional<QString> album;       // never empty when present
    bool isPlaying = false;
    std::optional<double> duration;     // seconds
    double elapsed = 0;                 // seconds, true at `timestamp`
    Date timestamp;
    double playbackRate = 0;            // 1.0 normal, 0.0 stopped
    std::optional<QByteArray> artworkData; // the cover image as the adapter sent it

    // Estimated position in seconds at `at`: the elapsed time advanced by the playback rate
    // while playing, never beyond the duration and never below 0.
    double position(Date at) const;

    friend bool operator==(const NowPlayingTrack&, const NowPlayingTrack&) = default;
};

// Media commands sent back to the adapter by their raw values.
enum class NowPlayingCommand : std::int64_t {
    play = 0,
    pause = 1,
    togglePlayPause = 2,
    stop = 3,
    nextTrack = 4,
    previousTrack = 5,
};

// The command with this raw value, or nothing for any other integer.
std::optional<NowPlayingCommand> nowPlayingCommand(std::int64_t rawValue);

inline std::int64_t rawValue(NowPlayingCommand command) { return static_cast<std::int64_t>(command); }

inline size_t qHash(NowPlayingCommand command, size_t seed = 0) noexcept
{
    return qHash(static_cast<std::int64_t>(command), seed);
}
