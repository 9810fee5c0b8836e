import QtQuick
import Quillmaren

// The music playing: the track's artwork (or a note) on the left, an equalizer on the right.
BadgeRow {
    id: badge

    required property NotchActivityModel activity
    property real notchWidth: 180
    // The artwork's image source; empty when the track has none.
    property url artwork

    objectName: "musicBadge"
    wingWidth: activity.badgeWingWidth
    gap: notchWidth

    leftItem: Item {
        width: 18
        height: 18
        Rectangle {
            id: clip
            anchors.fill: parent
            radius: 4
            color: "transparent"
            clip: true
            Image {
                objectName: "artwork"
                anchors.fill: parent
                visible: badge.artwork.toString() !== ""
                source: badge.artwork
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
        }
        SymbolImage {
            anchors.centerIn: parent
            visible: badge.artwork.toString() === ""
            symbol: "music.note"
            size: 13
            color: Design.secondaryForeground
        }
    }
    rightItem: Equalizer {}
}
