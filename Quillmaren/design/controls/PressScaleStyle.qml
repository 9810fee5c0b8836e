import QtQuick
import QtQuick.Templates as T
import Quillmaren

// A button that only needs press feedback: while pressed its label shrinks to 0.92 about its
// centre and fades to 0.85, moving with the surface spring.
T.AbstractButton {
    id: control

    default property alias label: labelBox.data

    implicitWidth: labelBox.childrenRect.width
    implicitHeight: labelBox.childrenRect.height
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    // A screen reader's press does what a click does.
    Accessible.onPressAction: if (enabled) clicked()

    contentItem: Item {
        id: labelBox
        objectName: "pressLabel"
        transformOrigin: Item.Center
        scale: ControlLooks.pressScale(control.down)
        opacity: ControlLooks.pressOpacity(control.down)
        Behavior on scale {
            NumberAnimation { duration: ControlLooks.surfaceDuration; easing: ControlLooks.surfaceEasing }
        }
        Behavior on opacity {
            NumberAnimation { duration: ControlLooks.surfaceDuration; easing: ControlLooks.surfaceEasing }
        }
    }
}
