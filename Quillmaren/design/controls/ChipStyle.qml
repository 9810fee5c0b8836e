import QtQuick
import QtQuick.Templates as T
import Quillmaren

// A capsule chip 24 high, its label padded by 10 on each side, on interactive glass: tinted white
// at 0.3 over a capsule of the surface fill while selected, plain glass otherwise. Selection moves
// with the chip spring; a chip has no hover or press fill of its own (only the glass reacts).
//
//     ChipStyle { isSelected: session.pinnedOnly; SymbolImage { symbol: "pin"; fill: parent.isSelected } }
//     ChipStyle { text: qsTr("Check Again") }
T.AbstractButton {
    id: control

    property bool isSelected: false
    default property alias label: labelBox.data
    // The label's text style when the chip shows `text`.
    property int textSize: Design.textSize("body")

    implicitHeight: 24
    implicitWidth: labelBox.implicitWidth + 2 * 10
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : 0.4
    // A screen reader's press does what a click does.
    Accessible.onPressAction: if (enabled) clicked()

    background: Item {
        Rectangle {
            id: backing
            objectName: "chipBacking"
            anchors.fill: parent
            radius: height / 2
            antialiasing: true
            color: ControlLooks.chipBacking(control.isSelected)
            Behavior on color {
                ColorAnimation { duration: ControlLooks.chipDuration; easing: ControlLooks.chipEasing }
            }
        }
        GlassMaterial {
            id: glass
            objectName: "chipGlass"
            anchors.fill: parent
            radius: height / 2
            interactive: true
            tint: ControlLooks.chipGlassTint(control.isSelected)
            Behavior on tint {
                ColorAnimation { duration: ControlLooks.chipDuration; easing: ControlLooks.chipEasing }
            }
        }
    }

    contentItem: Item {
        Item {
            id: labelBox
            anchors.centerIn: parent
            implicitWidth: textLabel.visible ? textLabel.implicitWidth : childrenRect.width
            implicitHeight: textLabel.visible ? textLabel.implicitHeight : childrenRect.height
            width: implicitWidth
            height: implicitHeight
        }
        Text {
            id: textLabel
            anchors.centerIn: parent
            visible: labelBox.children.length === 0 && control.text.length > 0
            text: control.text
            textFormat: Text.PlainText
            color: Design.primaryForeground
            font.pixelSize: control.textSize
        }
    }
}
