import QtQuick
import QtQuick.Templates as T
import Quillmaren

// The onboarding flow's prominent button ("Continue", "Get Started", "Done"): a white label on
// white at 0.18 in a rounded rectangle; disabled at 0.4 opacity.
T.AbstractButton {
    id: button

    implicitWidth: label.implicitWidth + leftPadding + rightPadding
    implicitHeight: label.implicitHeight + topPadding + bottomPadding
    padding: 0
    horizontalPadding: 12
    verticalPadding: 6
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : 0.4
    // A screen reader's press does what a click does.
    Accessible.onPressAction: if (enabled) clicked()

    background: Rectangle {
        radius: 8
        antialiasing: true
        color: Qt.rgba(1, 1, 1, button.down ? 0.26 : 0.18)
    }
    contentItem: Text {
        id: label
        text: button.text
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: Design.textSize("callout")
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
