import QtQuick
import QtQuick.Controls
import Quillmaren

// The panel's help tag: a dark, rounded label with the help text, shown once the pointer has
// rested on its owner. A press hides it until the pointer has left the owner and come back, and
// its text follows the owner's state while it shows ("Keep open" turns into "Unpin panel").
//
//     IconButtonStyle { id: button; HelpTag { text: help; hovered: button.hovered; pressed: button.pressed } }
ToolTip {
    id: tag

    // Whether the pointer rests on the owner, and whether the owner is held down.
    property bool hovered: false
    property bool pressed: false
    property bool dismissed: false

    objectName: "helpTag"
    visible: hovered && !pressed && !dismissed && text !== ""
    delay: 800
    timeout: -1
    topPadding: 4
    bottomPadding: 4
    leftPadding: 8
    rightPadding: 8

    onPressedChanged: if (pressed) dismissed = true
    onHoveredChanged: if (!hovered) dismissed = false

    contentItem: Text {
        text: tag.text
        textFormat: Text.PlainText
        color: Design.primaryForeground
        font.pixelSize: Design.textSize("caption")
    }
    background: Rectangle {
        color: "#1f1f22"
        radius: 6
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.12)
    }
}
