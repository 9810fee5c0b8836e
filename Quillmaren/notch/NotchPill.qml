import QtQuick
import QtQuick.Window

// The closed panel: a small black pill at the top centre of the primary screen.
Window {
    id: root
    width: 180
    height: 24
    x: Screen.virtualX + (Screen.width - width) / 2
    y: Screen.virtualY
    visible: true
    color: "transparent"
    flags: Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus | Qt.Tool

    Rectangle {
        anchors.fill: parent
        color: "black"
        radius: height / 2
    }
}
