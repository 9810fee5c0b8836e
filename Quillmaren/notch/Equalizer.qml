import QtQuick
import Quillmaren

// Four white bars rising and falling at their own speeds, redrawn four times a second while shown:
// enough to read as music playing beside the closed notch, at a fraction of the cost of smooth
// motion (the bars step instead of gliding).
Row {
    id: equalizer

    property real t: 0

    objectName: "equalizer"
    spacing: 2
    height: 14

    function now() { return Date.now() / 1000 - 978307200 }

    Timer {
        interval: 250
        repeat: true
        running: equalizer.visible
        triggeredOnStart: true
        onTriggered: equalizer.t = equalizer.now()
    }

    Repeater {
        model: 4
        Rectangle {
            required property int index
            anchors.verticalCenter: parent.verticalCenter
            width: 2.5
            height: NotchLayout.equalizerBarHeight(index, equalizer.t)
            radius: width / 2
            color: Qt.rgba(1, 1, 1, 0.85)
        }
    }
}
