import QtQuick
import QtQuick.Templates as T
import Quillmaren

// A row of a list: the label keeps its own size and its whole rectangle takes the pointer; the
// row shows the pressed, selected or hover fill (in that order of precedence) behind it.
//
//     RowButtonStyle { width: parent.width; isSelected: row.selected; onClicked: ...
//                      ClipboardRowContent { ... } }
T.AbstractButton {
    id: control

    property bool isSelected: false
    default property alias label: surface.content
    readonly property alias surface: surface

    implicitWidth: surface.contentBox.childrenRect.width
    implicitHeight: surface.contentBox.childrenRect.height
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    // A screen reader's press does what a click does.
    Accessible.onPressAction: if (enabled) clicked()

    contentItem: InteractiveSurface {
        id: surface
        isPressed: control.down
        isSelected: control.isSelected
        hovering: control.hovered
        radius: 8
    }
}
