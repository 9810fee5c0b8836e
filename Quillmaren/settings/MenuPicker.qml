import QtQuick
import QtQuick.Templates as T
import Quillmaren

// A small pop-up button over a list of choices: it shows the chosen one's title (nothing when no
// choice is the current one) and opens a menu with the chosen one checked. Choosing emits
// `activated`; the owner stores the value, and the picker follows.
//
//     MenuPicker { choices: SettingsChoices.choices("hoverDelay")
//                  currentIndex: SettingsChoices.indexOf("hoverDelay", vm.hoverDelay)
//                  onActivated: (index, value) => vm.hoverDelay = value }
T.AbstractButton {
    id: picker

    // Maps with "title" and "value".
    property var choices: []
    property int currentIndex: -1
    // What the menu opens with (for the gallery): false.
    property alias menuOpen: menu.visible
    // What the menu keeps within (see SettingsMenu).
    property alias menuBounds: menu.bounds

    signal activated(int index, var value)

    implicitWidth: 7 + label.implicitWidth + 4 + chevron.implicitWidth + 5
    implicitHeight: 20
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : 0.4
    onClicked: menu.openUnder(picker)
    // A screen reader's press does what a click does.
    Accessible.onPressAction: if (enabled) clicked()

    background: Rectangle {
        radius: 5
        color: picker.down ? Design.pressedFill : (picker.hovered ? Design.hoverFill : Qt.rgba(1, 1, 1, 0.11))
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
    }

    contentItem: Item {
        Text {
            id: label
            objectName: "pickerTitle"
            x: 7
            anchors.verticalCenter: parent.verticalCenter
            text: picker.currentIndex >= 0 && picker.currentIndex < picker.choices.length
                  ? picker.choices[picker.currentIndex].title : ""
            textFormat: Text.PlainText
            color: Design.primaryForeground
            font.pixelSize: Design.textSize("subheadline")
            maximumLineCount: 1
        }
        SymbolImage {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: 5
            anchors.verticalCenter: parent.verticalCenter
            symbol: "chevron.down"
            size: 8
            color: Design.secondaryForeground
        }
    }

    SettingsMenu {
        id: menu
        objectName: "pickerMenu"

        Instantiator {
            model: picker.choices
            delegate: SettingsMenuItem {
                required property var modelData
                required property int index
                objectName: picker.objectName + "_choice_" + index
                text: modelData.title
                checkable: true
                checked: index === picker.currentIndex
                onTriggered: picker.activated(index, modelData.value)
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
    }
}
