import QtQuick
import Quillmaren

// The panel window's content: the notch view, its top centre on the camera housing (or the
// virtual notch), drawn from the view model's global geometry.
Item {
    id: root
    required property NotchViewModel vm
    required property AppServices services

    readonly property real originX: Window.window ? Window.window.x : 0
    readonly property real originY: Window.window ? Window.window.y : 0

    NotchView {
        objectName: "notchView"
        x: root.vm.deviceNotchRect.x + root.vm.deviceNotchRect.width / 2 - width / 2 - root.originX
        y: root.vm.deviceNotchRect.y - root.originY
        width: root.width
        height: root.height
        vm: root.vm
        services: root.services
        // The desktop's animations turned off: the panel draws every change at once.
        reduceMotion: root.services.reducesMotion
    }
}
