#include "tools/information/NowPlayingPage.hpp"

#include <gtest/gtest.h>

namespace {

const Date stamp{700000000};

NowPlayingTrack track(double elapsed, std::optional<double> duration, bool playing = true, double rate = 1)
{
    NowPlayingTrack value;
    value.title = QStringLiteral("Song");
    value.isPlaying = playing;
    value.elapsed = elapsed;
    value.duration = duration;
    value.playbackRate = rate;
    value.timestamp = stamp;
    return value;
}

} // namespace

TEST(NowPlayingPage, TheScrubberExtrapolatesFromTheTimestampAndRate)
{
    const struct {
        const char* name;
        NowPlayingTrack track;
        double secondsAfterStamp;
        std::optional<double> drag;
        QString elapsed;
        QString total;
        double fraction;
    } cases[] = {
        {"rate 1, 4 s later", track(10, 200), 4, std::nullopt, "00:14", "03:20", 14.0 / 200},
        {"rate 2, 4 s later", track(10, 200, true, 2), 4, std::nullopt, "00:18", "03:20", 18.0 / 200},
        {"a timestamp in the future", track(10, 200), -30, std::nullopt, "00:10", "03:20", 10.0 / 200},
        {"past the duration", track(190, 200), 60, std::nullopt, "03:20", "03:20", 1.0},
        {"paused: no movement", track(10, 200, false, 0), 60, std::nullopt, "00:10", "03:20", 10.0 / 200},
        {"the clock rounds up", track(59.2, 3725, false), 0, std::nullopt, "01:00", "1:02:05", 59.2 / 3725},
        {"no duration", track(75, std::nullopt), 5, std::nullopt, "01:20", "00:00", 0},
        {"dragging to three quarters", track(10, 200), 4, 0.75, "02:30", "03:20", 0.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto scrubber = NowPlayingPage::scrubber(c.track, stamp + c.secondsAfterStamp, c.drag);
        EXPECT_EQ(scrubber.elapsed, c.elapsed);
        EXPECT_EQ(scrubber.totalText, c.total);
        EXPECT_DOUBLE_EQ(scrubber.fraction, c.fraction);
    }
}

TEST(NowPlayingPage, DraggingClampsToTheBarAndDoesNothingWithoutALength)
{
    const struct {
        double x, width, total;
        std::optional<double> fraction;
    } cases[] = {
        {150, 200, 200, 0.75}, {-20, 200, 200, 0.0}, {260, 200, 200, 1.0},
        {0, 0, 200, 0.0},      // no width: not a number, counted as 0
        {100, 200, 0, std::nullopt}, {100, 200, -1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.width << " " << c.total);
        EXPECT_EQ(NowPlayingPage::dragFraction(c.x, c.width, c.total), c.fraction);
    }
}

TEST(NowPlayingPage, EmptyStatesAndThePlayButton)
{
    EXPECT_EQ(NowPlayingPage::emptyState(NowPlayingService::Status::starting).title, "Nothing is playing");
    EXPECT_EQ(NowPlayingPage::emptyState(NowPlayingService::Status::running).symbol, "music.note");
    EXPECT_TRUE(NowPlayingPage::emptyState(NowPlayingService::Status::running).message.isEmpty());
    const auto unavailable = NowPlayingPage::emptyState(NowPlayingService::Status::unavailable);
    EXPECT_EQ(unavailable.symbol, "exclamationmark.triangle");
    EXPECT_EQ(unavailable.title, "Now Playing isn't available");
    EXPECT_FALSE(unavailable.message.isEmpty());
    EXPECT_FALSE(unavailable.message.contains("macOS"));

    EXPECT_EQ(NowPlayingPage::playButton(true), (NowPlayingPage::PlayButton{"pause.fill", 20, "Pause"}));
    EXPECT_EQ(NowPlayingPage::playButton(false), (NowPlayingPage::PlayButton{"play.fill", 20, "Play"}));
}
