// What the adapter reports of a player's position, read back through the application's stream
// state: a player that tells its position, one that never does (live streams, some browsers), and
// changes a player announces between two reads.
#include "ManualClock.hpp"
#include "MprisPlayer.hpp"
#include "NowPlayingStreamState.hpp"
#include "StreamRecord.hpp"

#include <gtest/gtest.h>

namespace {

constexpr qint64 second = 1'000'000;
// An afternoon in 2026, in microseconds since 1970.
constexpr qint64 afternoon = 1'797'000'000 * second;

QVariantMap track(const QString& title)
{
    return {{QStringLiteral("xesam:title"), title}, {QStringLiteral("mpris:length"), 200 * second}};
}

} // namespace

TEST(MprisPlayer, ThePositionReportedIsWhereThePlayerIs)
{
    struct Read {
        qint64 atSeconds; // after the afternoon's start
        QVariantMap values;
        bool announced = false; // the player announced the change rather than being read
    };
    const QVariantMap playing{{QStringLiteral("PlaybackStatus"), QStringLiteral("Playing")}};
    auto with = [](QVariantMap values, const QString& key, const QVariant& value) {
        values.insert(key, value);
        return values;
    };
    const QString metadata = QStringLiteral("Metadata");
    const QString position = QStringLiteral("Position");
    struct Case {
        const char* name;
        QList<Read> reads;
        qint64 askedAtSeconds;
        double expected; // seconds into the track
    };
    const Case cases[] = {
        {"a stream without a position counts from when its track was first seen",
         {{100, with(playing, metadata, track("Radio"))}},
         130,
         30},
        {"read again, the same track keeps counting",
         {{100, with(playing, metadata, track("Radio"))}, {150, with(playing, metadata, track("Radio"))}},
         160,
         60},
        {"a new track starts the count again",
         {{100, with(playing, metadata, track("Radio"))}, {150, with(playing, metadata, track("News"))}},
         160,
         10},
        {"paused without a position, at its start",
         {{100, {{metadata, track("Radio")}, {QStringLiteral("PlaybackStatus"), QStringLiteral("Paused")}}}},
         160,
         0},
        {"a player that tells its position is taken at its word",
         {{100, with(with(playing, metadata, track("Song")), position, 5 * second)}},
         160,
         65},
        {"a new track's position comes with the player's next read",
         {{100, with(with(playing, metadata, track("Song")), position, 5 * second)},
          {150, with(with(playing, metadata, track("Next")), position, 2 * second)}},
         160,
         12},
        {"paused by an announcement, where it had got to",
         {{100, with(with(playing, metadata, track("Song")), position, 5 * second)},
          {130, {{QStringLiteral("PlaybackStatus"), QStringLiteral("Paused")}}, true}},
         160,
         35},
        {"a stream without a position paused by an announcement",
         {{100, with(playing, metadata, track("Radio"))}, {130, {{QStringLiteral("PlaybackStatus"), QStringLiteral("Paused")}}, true}},
         160,
         30},
        {"an announced rate applies from then on",
         {{100, with(with(playing, metadata, track("Song")), position, 5 * second)},
          {110, {{QStringLiteral("Rate"), 2.0}}, true}},
         120,
         35},
        {"a rate past any player's carries the position to the track's end, not round before its start",
         {{100, with(with(playing, metadata, track("Song")), position, 5 * second)},
          {110, {{QStringLiteral("Rate"), 1e308}}, true},
          {111, {{QStringLiteral("PlaybackStatus"), QStringLiteral("Paused")}}, true}},
         111,
         200},
        {"an announced position is taken at its word",
         {{100, with(with(playing, metadata, track("Song")), position, 5 * second)},
          {130, {{position, 70 * second}, {QStringLiteral("PlaybackStatus"), QStringLiteral("Paused")}}, true}},
         160,
         70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MprisPlayer player;
        player.busName = QStringLiteral("org.mpris.MediaPlayer2.radio");
        for (const Read& read : c.reads) {
            if (read.announced)
                player.applyAnnouncedProperties(read.values, afternoon + read.atSeconds * second);
            else
                player.applyPlayerProperties(read.values, afternoon + read.atSeconds * second);
        }
        const auto line = StreamRecord::line(std::nullopt, StreamRecord::payload(&player, std::nullopt));
        ASSERT_TRUE(line);
        ManualClock clock(Date::fromUnixSeconds(double(afternoon / second + c.askedAtSeconds)));
        NowPlayingStreamState state;
        ASSERT_TRUE(state.apply(*line, clock));
        ASSERT_TRUE(state.track);
        EXPECT_NEAR(state.track->position(clock.now()), c.expected, 0.001);
    }
}
