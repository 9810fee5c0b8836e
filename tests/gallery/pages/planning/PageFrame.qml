import QtQuick
import Quillmaren

// A tool page as the opened panel shows it: on the panel's black, at the size the panel gives a
// page (608 × 170 in the standard panel), with a caption above.
Column {
    id: frame

    property string caption
    property real pageWidth: 608
    property real pageHeight: 170
    default property alias page: body.data

    spacing: 6

    Text {
        text: frame.caption
        color: "#8a8f98"
        font.pixelSize: 11
    }
    Rectangle {
        width: frame.pageWidth + 32
        height: frame.pageHeight + 32
        radius: 24
        color: "black"
        border.color: "#222"

        Item {
            id: body
            x: 16
            y: 16
            width: frame.pageWidth
            height: frame.pageHeight
        }
    }
}
