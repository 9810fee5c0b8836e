import QtQuick
import Quillmaren
import QuillmarenTesting
import "information"

// The emoji page: the recents before the catalogue with the last emoji pasted, a search, the
// flags only, without synthetic key presses (the last emoji only copied, the chip that checks
// again), and after the stored recents could not be read.
Column {
    spacing: 2

    PageStage {
        caption: "recents first, the last one inserted"
        EmojiView { anchors.fill: parent; emoji: InformationFixtures.emoji("recents"); session: InformationFixtures.session() }
    }
    PageStage {
        caption: "a search: \"cat\""
        EmojiView { anchors.fill: parent; emoji: InformationFixtures.emoji("recents"); session: InformationFixtures.session(false, "cat") }
    }
    PageStage {
        caption: "flags only"
        EmojiView { anchors.fill: parent; emoji: InformationFixtures.emoji("recents"); session: InformationFixtures.flagsSession() }
    }
    PageStage {
        caption: "no synthetic key presses: copied, and the direct-insertion chip"
        EmojiView { anchors.fill: parent; emoji: InformationFixtures.emoji("untrusted"); session: InformationFixtures.session() }
    }
    PageStage {
        caption: "the stored recents could not be read: the notice names the copy kept"
        EmojiView { anchors.fill: parent; emoji: InformationFixtures.emoji("lostRecents"); session: InformationFixtures.session() }
    }
}
