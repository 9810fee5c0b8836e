import QtQuick
import QtQuick.Templates as T
import Quillmaren

// A fixed-size icon button: the label centred in `width` × `height` (the whole frame takes the
// pointer), hover and press fills over it, and a glass pane behind it while `isSelected` (a
// selected icon button shows glass, never the selected fill; the press scale leaves the glass).
//
//     IconButtonStyle { width: 26; height: 24; isSelected: pinned
//                       SymbolImage { symbol: "pin"; fill: pinned; size: 14 } }
T.AbstractButton {
    id: control

    property bool isSelected: false
    default property alias label: labelBox.data
    readonly property alias surface: surface

    implicitWidth: 26
    implicitHeight: 24
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    // A screen reader's press does what a click does.
    Accessible.onPressAction: if (enabled) clicked()

    background: GlassMaterial {
        objectName: "selectedGlass"
        visible: control.isSelected
        radius: 8
        interactive: true
    }

    contentItem: InteractiveSurface {
        id: surface
        isPressed: control.down
        isSelected: false
        hovering: control.hovered
        radius: 8

        Item {
            id: labelBox
            anchors.centerIn: parent
            width: childrenRect.width
            height: childrenRect.height
        }
    }
}
