import QtQuick

// One tool page as the opened panel shows it: black, the page's own size, with a caption below.
Rectangle {
    id: stage

    property string caption
    property real pageHeight: 210
    default property alias page: area.data

    width: 640
    height: pageHeight + 44
    color: "black"

    Item {
        id: area
        x: 20
        y: 10
        width: stage.width - 40
        height: stage.pageHeight
    }

    Text {
        x: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        text: stage.caption
        color: "white"
        opacity: 0.6
        font.pixelSize: 11
    }
}
