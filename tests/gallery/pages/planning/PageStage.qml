import QtQuick
import QuillmarenTesting

// One tool page as the opened panel holds it: black, 608 × 210, with a caption underneath.
Column {
    id: stage

    property string caption
    default property alias page: frame.data

    spacing: 4

    Rectangle {
        id: frame
        width: 608
        height: 210
        color: "black"
        radius: 12
        clip: true
    }
    Text {
        text: stage.caption
        color: "white"
        opacity: 0.6
        font.pixelSize: 11
    }
}
