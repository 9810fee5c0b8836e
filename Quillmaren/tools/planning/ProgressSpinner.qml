import QtQuick
import Quillmaren

// A small indeterminate progress indicator: a three-quarter ring turning once a second.
Item {
    id: spinner

    property color color: Design.secondaryForeground
    property real lineWidth: 1.6

    implicitWidth: 12
    implicitHeight: 12

    ArcRing {
        id: ring
        anchors.fill: parent
        color: spinner.color
        lineWidth: spinner.lineWidth
        startAngle: 0
        sweepAngle: 270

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
