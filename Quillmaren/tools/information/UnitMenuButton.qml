import QtQuick
import QtQuick.Controls
import Quillmaren

// The converter's unit menu: the chosen unit's name and symbol with a chevron, opening a list of
// units with the chosen one marked; with common units, in two sections ("Common", "All
// Currencies"). The list stays inside `bounds` and scrolls when it is longer than that (by wheel,
// or with the arrow keys, which bring the entry they reach into view).
AbstractButton {
    id: button

    property string label
    // Maps with "id" and "label". The entries are made anew only when these lists change.
    property var units: []
    property var commonUnits: []
    // The id of the entry marked as chosen.
    property string markedId
    // The item the open list stays inside (the page).
    property alias bounds: menu.bounds
    readonly property bool menuOpen: menu.opened

    signal chosen(string id)

    function openMenu() {
        menu.openUnder(button);
    }

    implicitWidth: labelRow.implicitWidth
    implicitHeight: labelRow.implicitHeight
    hoverEnabled: true
    background: null
    Accessible.name: label
    onClicked: openMenu()

    contentItem: Row {
        id: labelRow
        spacing: 4
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            textFormat: Text.PlainText
            maximumLineCount: 1
            color: Design.secondaryForeground
            font.pixelSize: Design.textSize("callout")
        }
        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "chevron.down"
            size: 9
            color: Design.secondaryForeground
        }
    }

    SettingsMenu {
        id: menu
        objectName: "unitMenu"

        SettingsMenuItem {
            visible: button.commonUnits.length > 0
            height: visible ? implicitHeight : 0
            enabled: false
            text: qsTr("Common")
        }
        Instantiator {
            model: button.commonUnits
            delegate: SettingsMenuItem {
                id: entry
                required property var modelData
                objectName: "commonUnit_" + modelData.id
                checkable: true
                checked: modelData.id === button.markedId
                text: modelData.label
                onTriggered: {
                    menu.dismiss();
                    button.chosen(modelData.id);
                    // A click toggles the mark by itself; the mark follows the chosen unit.
                    entry.checked = Qt.binding(() => entry.modelData.id === button.markedId);
                }
            }
            onObjectAdded: (index, object) => menu.insertItem(1 + index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
        SettingsMenuItem {
            visible: button.commonUnits.length > 0
            height: visible ? implicitHeight : 0
            enabled: false
            text: qsTr("All Currencies")
        }
        Instantiator {
            model: button.units
            delegate: SettingsMenuItem {
                id: entry
                required property var modelData
                objectName: "unit_" + modelData.id
                checkable: true
                checked: modelData.id === button.markedId
                text: modelData.label
                onTriggered: {
                    menu.dismiss();
                    button.chosen(modelData.id);
                    // A click toggles the mark by itself; the mark follows the chosen unit.
                    entry.checked = Qt.binding(() => entry.modelData.id === button.markedId);
                }
            }
            onObjectAdded: (index, object) => menu.addItem(object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
    }
}
