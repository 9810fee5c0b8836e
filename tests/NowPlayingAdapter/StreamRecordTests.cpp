// The payload the adapter builds of a player's metadata, read back through the application's
// stream state.
#include "MprisPlayer.hpp"
#include "NowPlayingStreamState.hpp"
#include "StreamRecord.hpp"

#include <gtest/gtest.h>

TEST(StreamRecord, TheArtistIsTheNamesThePlayerGives)
{
    const struct {
        const char* name;
        QVariant artists; // "xesam:artist" as the player sends it
        std::optional<QString> artist;
    } cases[] = {
        {"a list of names", QStringList{"Miles Davis", "Bill Evans"}, QString("Miles Davis, Bill Evans")},
        {"one text instead of a list", QString("YOASOBI"), QString("YOASOBI")},
        {"an empty name is left out", QStringList{"YOASOBI", ""}, QString("YOASOBI")},
        {"a blank name is left out", QStringList{"YOASOBI", "   "}, QString("YOASOBI")},
        {"a blank name between names", QStringList{"A", "\t", "B"}, QString("A, B")},
        {"only blank names: no artist", QStringList{" ", "\n"}, std::nullopt},
        {"one blank text: no artist", QString("  "), std::nullopt},
        {"none given", QVariant(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MprisPlayer player;
        player.busName = QStringLiteral("org.mpris.MediaPlayer2.vlc");
        player.metadata = {{QStringLiteral("xesam:title"), QStringLiteral("Idol")}};
        if (c.artists.isValid())
            player.metadata.insert(QStringLiteral("xesam:artist"), c.artists);
        const auto line = StreamRecord::line(std::nullopt, StreamRecord::payload(&player, std::nullopt));
        ASSERT_TRUE(line);
        NowPlayingStreamState state;
        ASSERT_TRUE(state.apply(*line));
        ASSERT_TRUE(state.track);
        EXPECT_EQ(state.track->artist, c.artist);
    }
}
