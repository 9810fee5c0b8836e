import QtQuick
import QtQuick.Templates as T
import Quillmaren

// One accent colour of the Panel page: a 16 point circle of the colour (the colour wheel for
// "Automatic") inside a 22 point area; the selected one is ringed in its colour, an unselected one
// grows slightly under the pointer. Only the circle takes the click.
T.AbstractButton {
    id: swatch

    // The accent's raw value.
    required property string option
    property bool isSelected: false
    readonly property color colour: Design.accentColorOf(option)

    signal select()

    objectName: "swatch_" + option
    implicitWidth: 22
    implicitHeight: 22
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    onClicked: select()
    Accessible.name: Design.accentTitle(option)
    Accessible.selectable: true
    Accessible.selected: isSelected
    Accessible.onPressAction: clicked()

    containmentMask: QtObject {
        function contains(point: point) : bool {
            const dx = point.x - swatch.width / 2;
            const dy = point.y - swatch.height / 2;
            return dx * dx + dy * dy <= (swatch.width / 2) * (swatch.width / 2);
        }
    }

    contentItem: Item {
        scale: swatch.hovered && !swatch.isSelected ? 1.12 : 1
        Behavior on scale {
            NumberAnimation { duration: ControlLooks.surfaceDuration; easing: ControlLooks.surfaceEasing }
        }

        Rectangle {
            objectName: "swatchFill"
            visible: swatch.option !== "system"
            anchors.centerIn: parent
            width: 16
            height: 16
            radius: 8
            antialiasing: true
            color: swatch.colour
        }
        // "Automatic": the colour wheel.
        ColourWheel {
            visible: swatch.option === "system"
            anchors.centerIn: parent
            width: 16
            height: 16
        }
        Rectangle {
            objectName: "swatchRing"
            anchors.fill: parent
            radius: width / 2
            antialiasing: true
            color: "transparent"
            border.width: 1.5
            border.color: swatch.isSelected ? swatch.colour : "transparent"
        }
    }
    background: null

    HelpTag {
        text: swatch.Accessible.name
        hovered: swatch.hovered
        pressed: swatch.pressed
    }
}
