#include "NowPlayingStreamState.hpp"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace {

class FixedClock final : public Clock {
public:
    explicit FixedClock(Date now) : m_now(now) {}
    Date now() const override { return m_now; }

private:
    Date m_now;
};

const FixedClock fixedClock(Date{700000000.0});

// Applies one line and insists that it was applied.
void feed(NowPlayingStreamState& state, const char* line)
{
    ASSERT_TRUE(state.apply(QByteArrayView(line), fixedClock)) << line;
}

NowPlayingTrack trackFrom(const char* payload)
{
    NowPlayingStreamState state;
    const std::string line = std::string(R"({"type":"data","diff":false,"payload":)") + payload + "}";
    EXPECT_TRUE(state.apply(QByteArrayView(line), fixedClock)) << line;
    EXPECT_TRUE(state.track.has_value()) << payload;
    return state.track.value_or(NowPlayingTrack{});
}

} // namespace

TEST(NowPlayingStreamState, MergesDiffsAndReplacesOnFullLines)
{
    NowPlayingStreamState state;
    feed(state, R"({"type":"data","diff":false,"payload":{"bundleIdentifier":"org.mpris.vlc","title":"Song",)"
                R"("artist":"Band","playing":true,"durationMicros":215000000,"timestampEpochMicros":1.7e15}})");
    ASSERT_TRUE(state.track);
    EXPECT_EQ(state.track->title, "Song");
    EXPECT_EQ(state.track->artist, QString("Band"));
    EXPECT_EQ(state.track->album, std::nullopt);
    EXPECT_EQ(state.track->duration, 215.0);
    EXPECT_EQ(state.track->elapsed, 0.0);
    EXPECT_EQ(state.track->playbackRate, 1.0);
    EXPECT_EQ(state.track->timestamp.toDateTime(), QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20), QTimeZone::utc()));

    // A null in a diff removes the key, and with the title the track goes.
    feed(state, R"({"type":"data","diff":true,"payload":{"title":null,"elapsedTimeMicros":5000000}})");
    EXPECT_FALSE(state.track);
    EXPECT_FALSE(state.fields.contains("title"));
    EXPECT_EQ(state.fields.at("elapsedTimeMicros"), JSONValue::number(5e6));

    // A later diff brings the title back; everything merged before still stands.
    feed(state, R"({"type":"data","diff":true,"payload":{"title":"Song 2","extra":[1,2]},"ignored":0})");
    ASSERT_TRUE(state.track);
    EXPECT_EQ(state.track->title, "Song 2");
    EXPECT_EQ(state.track->artist, QString("Band"));
    EXPECT_EQ(state.track->elapsed, 5.0);
    EXPECT_EQ(state.fields.at("extra"), JSONValue::other());

    // Applying the same line again still answers true.
    feed(state, R"({"type":"data","diff":true,"payload":{"title":"Song 2"}})");

    // A full line replaces the fields, leaving out its nulls.
    feed(state, R"({"type":"data","diff":false,"payload":{"bundleIdentifier":"","title":"","album":null}})");
    EXPECT_EQ(state.fields.size(), 2u);
    ASSERT_TRUE(state.track);
    EXPECT_EQ(state.track->bundleIdentifier, "");
    EXPECT_EQ(state.track->playbackRate, 0.0);

    feed(state, R"({"type":"data","diff":false,"payload":{}})");
    EXPECT_EQ(state, NowPlayingStreamState{});
}

TEST(NowPlayingStreamState, IgnoresLinesThatAreNotDataObjects)
{
    NowPlayingStreamState state;
    feed(state, R"({"type":"data","diff":false,"payload":{"bundleIdentifier":"a","title":"t","playing":true}})");
    const NowPlayingStreamState before = state;

    const char* lines[] = {
        "",
        "not json",
        "[1,2]",
        R"("data")",
        R"({"type":"data","diff":false,"payload":{"title":"x"})", // cut short
        R"({"type":"data","payload":{"title":"x"}})",             // no diff
        R"({"diff":true,"payload":{"title":"x"}})",               // no type
        R"({"type":"data","diff":true})",                         // no payload
        R"({"type":"data","diff":true,"payload":null})",
        R"({"type":"data","diff":"yes","payload":{"title":"x"}})",
        R"({"type":"data","diff":true,"payload":[1]})",
        R"({"type":"Data","diff":true,"payload":{"title":"x"}})",
        R"({"type":"status","diff":false,"payload":{}})",
        "{\"type\":\"data\",\"diff\":true,\"payload\":{\"title\":\"\xff\xfe\"}}", // not UTF-8
    };
    for (const char* line : lines) {
        EXPECT_FALSE(state.apply(QByteArrayView(line), fixedClock)) << line;
        EXPECT_EQ(state, before) << line;
    }
}

TEST(NowPlayingStreamState, BuildsTheTrackFromValuesOfTheRightKind)
{
    struct Case {
        const char* payload;
        bool isPlaying;
        double playbackRate;
    };
    const Case rates[] = {
        {R"({"bundleIdentifier":"a","title":"t","playing":true})", true, 1.0},
        {R"({"bundleIdentifier":"a","title":"t","playing":false})", false, 0.0},
        {R"({"bundleIdentifier":"a","title":"t","playing":true,"playbackRate":0})", true, 1.0},
        {R"({"bundleIdentifier":"a","title":"t","playing":false,"playbackRate":2})", false, 2.0},
        {R"({"bundleIdentifier":"a","title":"t","playing":1,"playbackRate":-1})", false, 0.0},
        {R"({"bundleIdentifier":"a","title":"t","playing":true,"playbackRate":"2"})", true, 1.0},
    };
    for (const auto& c : rates) {
        const NowPlayingTrack track = trackFrom(c.payload);
        EXPECT_EQ(track.isPlaying, c.isPlaying) << c.payload;
        EXPECT_EQ(track.playbackRate, c.playbackRate) << c.payload;
    }

    // Missing timestamp: the fixedClock's now. Empty or mistyped texts count as missing.
    const NowPlayingTrack track =
        trackFrom(R"({"bundleIdentifier":"a","title":"t","artist":"","album":7,"durationMicros":"1"})");
    EXPECT_EQ(track.timestamp, fixedClock.now());
    EXPECT_EQ(track.artist, std::nullopt);
    EXPECT_EQ(track.album, std::nullopt);
    EXPECT_EQ(track.duration, std::nullopt);
    EXPECT_EQ(track.artworkData, std::nullopt);

    // Without a string bundle identifier or title there is no track, yet the line is applied.
    for (const char* line : {R"({"type":"data","diff":false,"payload":{"title":"t"}})",
                             R"({"type":"data","diff":false,"payload":{"bundleIdentifier":"a","title":5}})"}) {
        NowPlayingStreamState state;
        EXPECT_TRUE(state.apply(QByteArrayView(line), fixedClock));
        EXPECT_FALSE(state.track) << line;
    }
}

TEST(NowPlayingStreamState, DecodesArtworkLooselyOrNotAtAll)
{
    // Characters outside the Base64 alphabet (here a line break and spaces) are skipped.
    EXPECT_EQ(trackFrom(R"({"bundleIdentifier":"a","title":"t","artworkData":"iVBO\nRw0K GgA="})").artworkData,
              QByteArray::fromBase64("iVBORw0KGgA="));
    // Undecodable artwork gives none; the track still stands.
    const NowPlayingTrack track = trackFrom(R"({"bundleIdentifier":"a","title":"t","artworkData":"ab=c"})");
    EXPECT_EQ(track.artworkData, std::nullopt);
    EXPECT_EQ(track.title, "t");
}

TEST(NowPlayingStreamState, DecodesTheArtworkOnlyWhenItsTextChanges)
{
    const QByteArray red = "red cover", blue = "blue cover";
    auto line = [](bool diff, const QByteArray& payload) {
        return R"({"type":"data","diff":)" + QByteArray(diff ? "true" : "false") + R"(,"payload":)" + payload + "}";
    };
    auto full = [&](const QByteArray& cover) {
        return line(false, R"({"bundleIdentifier":"vlc","title":"Song","artworkData":")" + cover.toBase64() + R"("})");
    };
    const struct {
        const char* name;
        QByteArray line;
        std::optional<QByteArray> artwork;
        bool kept; // the very bytes of the track before: not decoded again
    } steps[] = {
        {"the first cover", full(red), red, false},
        {"progress", line(true, R"({"elapsedTimeMicros":5000000})"), red, true},
        {"a pause", line(true, R"({"playing":false,"elapsedTimeMicros":6000000})"), red, true},
        {"a whole line with the same cover", full(red), red, true},
        {"no title for a moment", line(true, R"({"title":null})"), std::nullopt, false},
        {"the title back", line(true, R"({"title":"Song"})"), red, true},
        {"a new cover", line(true, R"({"artworkData":")" + blue.toBase64() + R"("})"), blue, false},
        {"the cover goes", line(true, R"({"artworkData":null})"), std::nullopt, false},
        {"it comes back", full(blue), blue, false},
    };
    NowPlayingStreamState state;
    std::optional<QByteArray> before;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_TRUE(state.apply(step.line, fixedClock));
        const std::optional<QByteArray> artwork = state.track ? state.track->artworkData : std::nullopt;
        EXPECT_EQ(artwork, step.artwork);
        if (step.kept) {
            ASSERT_TRUE(artwork && before);
            EXPECT_EQ(artwork->constData(), before->constData()) << "decoded again";
        }
        if (state.track)
            before = artwork;
    }
}

TEST(NowPlayingTrack, PositionAdvancesWhilePlaying)
{
    const Date now{1000};
    struct Case {
        bool isPlaying;
        double rate;
        double elapsed;
        Date timestamp;
        std::optional<double> duration;
        double expected;
    };
    const Case cases[] = {
        {false, 0.0, 5, now - 10, std::nullopt, 5},  // paused: elapsed
        {true, 1.0, 5, now - 10, std::nullopt, 15},  // playing
        {true, 2.0, 5, now - 10, std::nullopt, 25},  // double speed
        {true, 1.0, 5, now - 10, 12.0, 12},          // never past the end
        {true, 1.0, 5, now + 10, std::nullopt, 5},   // timestamp in the future
        {false, 0.0, -3, now, std::nullopt, 0},      // never below 0
    };
    for (const auto& c : cases) {
        NowPlayingTrack track;
        track.isPlaying = c.isPlaying;
        track.playbackRate = c.rate;
        track.elapsed = c.elapsed;
        track.timestamp = c.timestamp;
        track.duration = c.duration;
        EXPECT_EQ(track.position(now), c.expected) << c.elapsed << " at rate " << c.rate;
    }
}

TEST(NowPlayingCommand, FromRawValue)
{
    EXPECT_EQ(nowPlayingCommand(0), NowPlayingCommand::play);
    EXPECT_EQ(nowPlayingCommand(5), NowPlayingCommand::previousTrack);
    EXPECT_EQ(nowPlayingCommand(6), std::nullopt);
    EXPECT_EQ(nowPlayingCommand(-1), std::nullopt);
    EXPECT_EQ(rawValue(NowPlayingCommand::togglePlayPause), 2);
}
