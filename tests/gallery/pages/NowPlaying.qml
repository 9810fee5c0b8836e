import QtQuick
import Quillmaren
import QuillmarenTesting
import "information"

// The now-playing page: playing with artwork, paused without, nothing playing, unavailable, and
// the help of the "Next" button as it shows under the pointer (the panel's dark help tag).
Rectangle {
    id: root
    property bool galleryBusy: true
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
                pageName: "nowPlaying"
                onPrepare: fixture.track = { title: "Blue in Green", artist: "Miles Davis, Bill Evans",
                                             album: "Kind of Blue", isPlaying: true, elapsed: 83, duration: 337,
                                             artwork: true, bundleIdentifier: "vlc" }
                page: NowPlayingView { nowPlaying: playing.fixture.services.nowPlaying }
            }
        }
        PageFrame {
            caption: "paused, no artwork, a long title"
            Staged {
                id: paused
                pageName: "nowPlaying"
                onPrepare: fixture.track = { title: "A Very Long Title That Goes On And On, Well Past The Edge Of The Page",
                                             artist: "Somebody", album: "Somewhere", isPlaying: false, elapsed: 3725,
                                             duration: 5400 }
                page: NowPlayingView { nowPlaying: paused.fixture.services.nowPlaying }
            }
        }
        PageFrame {
            caption: "the help of \"Next\""
            Staged {
                id: helped
                onPrepare: fixture.track = { title: "Blue in Green", artist: "Miles Davis, Bill Evans",
                                             album: "Kind of Blue", isPlaying: false, elapsed: 83, duration: 337,
                                             bundleIdentifier: "vlc" }
                page: NowPlayingView { nowPlaying: helped.fixture.services.nowPlaying }
            }
            Timer {
                interval: 50
                running: true
                onTriggered: {
                    const tag = InformationFixtures.named(InformationFixtures.named(helped, "transport_next"), "helpTag");
                    tag.delay = 0;
                    tag.hovered = true;
                    root.galleryBusy = false;
                }
            }
        }
        PageFrame {
            caption: "nothing playing"
            Staged {
                id: nothing
                pageName: "nowPlaying"
                page: NowPlayingView { nowPlaying: nothing.fixture.services.nowPlaying }
            }
        }
        PageFrame {
            caption: "unavailable"
            Staged {
                id: unavailable
                pageName: "nowPlaying"
                onPrepare: fixture.giveUpNowPlaying()
                page: NowPlayingView { nowPlaying: unavailable.fixture.services.nowPlaying }
            }
        }
    }
}
