import QtQuick
import Quillmaren

// The translucent "glass" behind chips, selected icon buttons, glass circles and entry fields:
// a lightly graded white pane with a brighter rim, optionally tinted. An interactive pane
// brightens under the pointer and while pressed, without taking the press from the control.
Rectangle {
    id: glass

    // Transparent: untinted glass.
    property color tint: "transparent"
    property bool interactive: false

    readonly property bool hovered: interactive && hoverHandler.hovered
    readonly property bool pressed: interactive && pointHandler.active
    readonly property real lift: pressed ? 0.10 : (hovered ? 0.05 : 0)

    color: "transparent"
    antialiasing: true
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.16 + glass.lift)

    Rectangle {
        anchors.fill: parent
        radius: glass.radius
        antialiasing: true
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.16 + glass.lift) }
            GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0.07 + glass.lift) }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: glass.radius
        antialiasing: true
        color: glass.tint
    }

    HoverHandler {
        id: hoverHandler
        enabled: glass.interactive
    }
    PointHandler {
        id: pointHandler
        enabled: glass.interactive
        acceptedButtons: Qt.LeftButton
    }
}
