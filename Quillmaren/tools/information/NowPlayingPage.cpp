#include "tools/information/NowPlayingPage.hpp"

#include "DurationFormat.hpp"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace NowPlayingPage {

EmptyState emptyState(NowPlayingService::Status status)
{
    if (status == NowPlayingService::Status::unavailable)
        return {QStringLiteral("exclamationmark.triangle"),
                QCoreApplication::translate("NowPlayingView", "Now Playing isn't available"),
                QCoreApplication::translate("NowPlayingView", "No media player could be reached on the session bus.")};
    return {QStringLiteral("music.note"), QCoreApplication::translate("NowPlayingView", "Nothing is playing"), QString()};
}

PlayButton playButton(bool isPlaying)
{
    if (isPlaying)
        return {QStringLiteral("pause.fill"), 20, QCoreApplication::translate("NowPlayingView", "Pause")};
    return {QStringLiteral("play.fill"), 20, QCoreApplication::translate("NowPlayingView", "Play")};
}

Scrubber scrubber(const NowPlayingTrack& track, Date at, std::optional<double> dragFraction)
{
    Scrubber result;
    result.position = track.position(at);
    result.total = track.duration.value_or(0);
    if (!std::isfinite(result.total) || result.total < 0)
        result.total = 0;
    if (dragFraction)
        result.fraction = *dragFraction;
    else if (result.total > 0)
        result.fraction = result.position / result.total;
    const double shown = dragFraction ? *dragFraction * result.total : result.position;
    result.elapsed = DurationFormat::clock(shown);
    result.totalText = DurationFormat::clock(result.total);
    return result;
}

std::optional<double> dragFraction(double x, double width, double total)
{
    if (!(total > 0))
        return std::nullopt;
    const double fraction = x / width;
    if (std::isnan(fraction))
        return 0.0;
    return std::clamp(fraction, 0.0, 1.0);
}

double tickInterval(bool isPlaying)
{
    return isPlaying ? 0.5 : 3600.0;
}

} // namespace NowPlayingPage
