import QtQuick
import Quillmaren

// One tool page at the opened panel's page size (600 × 210) on the panel's black, with a caption.
Column {
    id: stage

    property string caption
    default property alias page: frame.data

    spacing: 6

    Text {
        text: stage.caption
        color: Design.secondaryForeground
        font.pixelSize: 11
    }
    Rectangle {
        width: 640
        height: 230
        radius: 18
        color: "black"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
        Item {
            id: frame
            x: 20
            y: 10
            width: 600
            height: 210
        }
    }
}
