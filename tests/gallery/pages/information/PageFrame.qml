import QtQuick
import Quillmaren

// One tool page as the opened panel shows it: on the panel's black, at the page's size, with a
// caption under it.
Column {
    id: frame

    property string caption
    property real pageWidth: 608
    property real pageHeight: 210
    default property alias page: holder.data

    spacing: 6

    Rectangle {
        width: frame.pageWidth + 32
        height: frame.pageHeight + 32
        radius: 24
        color: "black"
        Item {
            id: holder
            x: 16
            y: 16
            width: frame.pageWidth
            height: frame.pageHeight
        }
    }
    Text {
        x: 8
        text: frame.caption
        color: "white"
        opacity: 0.7
        font.pixelSize: 11
    }
}
