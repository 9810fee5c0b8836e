import QtQuick
import Quillmaren

// A small activity indicator for the dark panel: eight dots fading around a circle, turning
// while it is visible.
Item {
    id: spinner

    property color color: Design.secondaryForeground

    implicitWidth: 20
    implicitHeight: 20

    Item {
        id: wheel
        anchors.fill: parent

        Repeater {
            model: 8
            Rectangle {
                required property int index
                readonly property real dot: Math.max(2, spinner.width / 7)
                readonly property real angle: index * Math.PI / 4
                width: dot
                height: dot
                radius: dot / 2
                color: spinner.color
                opacity: 0.25 + 0.75 * index / 7
                x: wheel.width / 2 + (wheel.width / 2 - dot / 2) * Math.sin(angle) - dot / 2
                y: wheel.height / 2 - (wheel.height / 2 - dot / 2) * Math.cos(angle) - dot / 2
            }
        }

        // A property animation, not an animator: under the software renderer an animator keeps
        // the event loop turning without a pause, a whole core for as long as the spinner shows.
        NumberAnimation on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: spinner.visible
        }
    }
}
