import QtQuick
import Quillmaren
import "information"

// The now-playing page: playing with artwork, paused without, nothing playing, unavailable.
Rectangle {
    width: 680
    height: column.implicitHeight + 24
    color: "#4a5866"

    Column {
        id: column
        x: 12
        y: 12
        spacing: 12

        PageFrame {
            caption: "playing, with artwork and the player's icon"
            Staged {
                id: playing
                onPrepare: fixture.playTrack({ title: "Blue in Green", artist: "Miles Davis, Bill Evans",
                                               album: "Kind of Blue", playing: true, elapsed: 83, duration: 337,
                                               artwork: true, bundleIdentifier: "vlc" })
                page: NowPlayingView { nowPlaying: playing.fixture.nowPlaying; services: playing.fixture.services }
            }
        }
        PageFrame {
            caption: "paused, no artwork, a long title"
            Staged {
                id: paused
                onPrepare: fixture.playTrack({ title: "A Very Long Title That Goes On And On, Well Past The Edge Of The Page",
                                               artist: "Somebody", album: "Somewhere", playing: false, elapsed: 3725,
                                               duration: 5400 })
                page: NowPlayingView { nowPlaying: paused.fixture.nowPlaying; services: paused.fixture.services }
            }
        }
        PageFrame {
            caption: "nothing playing"
            Staged {
                id: nothing
                page: NowPlayingView { nowPlaying: nothing.fixture.nowPlaying; services: nothing.fixture.services }
            }
        }
        PageFrame {
            caption: "unavailable"
            Staged {
                id: unavailable
                onPrepare: fixture.giveUpNowPlaying()
                page: NowPlayingView { nowPlaying: unavailable.fixture.nowPlaying; services: unavailable.fixture.services }
            }
        }
    }
}
