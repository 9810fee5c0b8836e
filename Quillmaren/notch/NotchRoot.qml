import QtQuick
import Quillmaren

// The panel window's content: the notch view, its top centre on the camera housing (or the
// virtual notch), drawn from the view model's global geometry and the window's place.
Item {
    id: root
    required property NotchViewModel vm
    required property AppServices services

    NotchView {
        objectName: "notchView"
        x: root.vm.deviceNotchRect.x + root.vm.deviceNotchRect.width / 2 - width / 2 - root.vm.windowOrigin.x
        y: root.vm.deviceNotchRect.y - root.vm.windowOrigin.y
        width: root.width
        height: root.height
        vm: root.vm
        services: root.services
        // The desktop's animations turned off: the panel draws every change at once.
        reduceMotion: root.services.reducesMotion
    }
}
