import QtQuick
import Quillmaren

// The look of icon and row buttons: a fill behind the content chosen by state (pressed over
// selected over hover) and a press scale. Changes of press and hover move with the surface
// spring; a change of selection alone shows at once.
Item {
    id: surface

    property bool isPressed: false
    property bool isSelected: false
    property bool hovering: false
    property real radius: 8

    default property alias content: contentBox.data
    readonly property alias contentBox: contentBox
    // What the surface shows right now (animated values).
    readonly property alias shownFill: fill.color
    readonly property alias shownScale: body.scale

    onIsPressedChanged: apply(true)
    onHoveringChanged: apply(true)
    onIsSelectedChanged: apply(false)
    Component.onCompleted: apply(false)

    function apply(animated) {
        spring.stop()
        const targetFill = ControlLooks.surfaceFill(isPressed, isSelected, hovering)
        const targetScale = ControlLooks.surfaceScale(isPressed, isSelected, hovering)
        if (animated) {
            fillAnimation.to = targetFill
            scaleAnimation.to = targetScale
            spring.start()
        } else {
            fill.color = targetFill
            body.scale = targetScale
        }
    }

    Item {
        id: body
        anchors.fill: parent
        transformOrigin: Item.Center

        Rectangle {
            id: fill
            objectName: "surfaceFill"
            anchors.fill: parent
            radius: surface.radius
            antialiasing: true
            color: "transparent"
        }
        Item {
            id: contentBox
            anchors.fill: parent
        }
    }

    ParallelAnimation {
        id: spring
        ColorAnimation {
            id: fillAnimation
            target: fill
            property: "color"
            duration: ControlLooks.surfaceDuration
            easing: ControlLooks.surfaceEasing
        }
        NumberAnimation {
            id: scaleAnimation
            target: body
            property: "scale"
            duration: ControlLooks.surfaceDuration
            easing: ControlLooks.surfaceEasing
        }
    }
}
