#pragma once

#include "Date.hpp"
#include "NowPlayingTrack.hpp"
#include "tools/information/NowPlayingService.hpp"

#include <QString>

#include <optional>

// What the now-playing page shows: the empty state, the play button and the progress scrubber.
namespace NowPlayingPage {

// The page without a track.
struct EmptyState {
    QString symbol;
    QString title;
    QString message; // empty: none
    friend bool operator==(const EmptyState&, const EmptyState&) = default;
};
// "Now Playing isn't available" once the service gave up; "Nothing is playing" otherwise.
EmptyState emptyState(NowPlayingService::Status status);

struct PlayButton {
    QString symbol;
    int size;
    QString help;
    friend bool operator==(const PlayButton&, const PlayButton&) = default;
};
// Pause while the track plays, play otherwise (both send play/pause).
PlayButton playButton(bool isPlaying);

// The scrubber at one moment.
struct Scrubber {
    double position = 0; // seconds, extrapolated from the track's timestamp and rate
    double total = 0;    // the duration, 0 without one
    double fraction = 0; // of the bar that is filled
    QString elapsed;     // the elapsed label (the dragged position while dragging)
    QString totalText;
    friend bool operator==(const Scrubber&, const Scrubber&) = default;
};
// The scrubber at `at`; `dragFraction` is the bar's fraction under the pointer while dragging.
Scrubber scrubber(const NowPlayingTrack& track, Date at, std::optional<double> dragFraction);

// The fraction of the bar under a pointer at `x` in a bar `width` wide, clamped to 0...1 (not a
// number counts as 0); nothing when the track has no length, so the bar does nothing.
std::optional<double> dragFraction(double x, double width, double total);

// How often the scrubber moves: twice a second while playing, hourly while paused.
double tickInterval(bool isPlaying);

} // namespace NowPlayingPage
