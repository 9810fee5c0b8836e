import QtQuick
import QuillmarenTesting

// The alert the language switch offers half a second after another language was chosen.
Rectangle {
    width: Math.max(alert.width, caption.implicitWidth) + 40
    height: alert.height + 50
    color: "#4a5866"

    RestartAlertShot {
        id: alert
        x: 20
        y: 20
        width: implicitWidth
        height: implicitHeight
    }
    Text {
        id: caption
        x: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        text: "the restart alert after choosing another language"
        color: "white"
        opacity: 0.7
        font.pixelSize: 11
    }
}
