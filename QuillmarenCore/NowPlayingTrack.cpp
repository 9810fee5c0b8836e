#include "NowPlayingTrack.hpp"

#include <algorithm>

double NowPlayingTrack::position(Date at) const
{
    double x = elapsed;
    if (isPlaying)
        x += std::max(0.0, at - timestamp) * playbackRate;
    if (duration && x > *duration)
        x = *duration;
    return std::max(0.0, x);
}

std::optional<NowPlayingCommand> nowPlayingCommand(std::int64_t rawValue)
{
    if (rawValue < 0 || rawValue > static_cast<std::int64_t>(NowPlayingCommand::previousTrack))
        return std::nullopt;
    return static_cast<NowPlayingCommand>(rawValue);
}
