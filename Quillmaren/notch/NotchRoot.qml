import QtQuick
import Quillmaren

// The panel's root view: for now only its black shape, the closed notch (with its activity
// wings) or the opened panel, placed from the view model's global geometry.
Item {
    id: root
    required property NotchViewModel vm

    PanelEnvironment.panelIsKey: vm.isPanelKey

    readonly property bool opened: vm.status === NotchViewModel.opened
    readonly property rect shape: opened
        ? vm.openedPanelRect
        : Qt.rect(vm.deviceNotchRect.x - vm.closedWingWidth, vm.deviceNotchRect.y,
                  vm.deviceNotchRect.width + 2 * vm.closedWingWidth, vm.deviceNotchRect.height)
    readonly property real originX: Window.window ? Window.window.x : 0
    readonly property real originY: Window.window ? Window.window.y : 0

    Rectangle {
        objectName: "notchShape"
        x: root.shape.x - root.originX
        y: root.shape.y - root.originY
        width: root.shape.width
        height: root.shape.height
        color: "black"
        radius: root.opened ? 16 : height / 2
        opacity: root.vm.notchVisible || root.opened ? 1 : 0.85
    }
}
