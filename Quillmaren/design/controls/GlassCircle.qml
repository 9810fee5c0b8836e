import QtQuick
import Quillmaren

// A round glass background: the largest circle centred in its frame. Put it behind the content
// (for example as a button's background). Without a tint it is interactive glass; with a tint
// it is tinted interactive glass while the panel window is key, and a flat circle of the tint
// otherwise.
//
//     PressScaleStyle { background: GlassCircle { tint: "orange" }  ... }
Item {
    id: circle

    // A colour, or null for untinted glass.
    property var tint: null
    property bool panelIsKey: PanelEnvironment.panelIsKey

    readonly property bool hasTint: tint !== null && tint !== undefined
    readonly property int background: ControlLooks.circleBackground(hasTint, panelIsKey)
    readonly property real diameter: Math.min(width, height)

    GlassMaterial {
        objectName: "circleGlass"
        anchors.centerIn: parent
        width: circle.diameter
        height: circle.diameter
        radius: circle.diameter / 2
        visible: circle.background !== ControlLooks.FlatTint
        interactive: true
        tint: circle.background === ControlLooks.TintedGlass ? Qt.alpha(circle.tint, 0.75) : "transparent"
    }
    Rectangle {
        objectName: "circleFlat"
        anchors.centerIn: parent
        width: circle.diameter
        height: circle.diameter
        radius: circle.diameter / 2
        antialiasing: true
        visible: circle.background === ControlLooks.FlatTint
        color: circle.hasTint ? circle.tint : "transparent"
    }
}
