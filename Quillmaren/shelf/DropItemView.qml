import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Quillmaren

// One file on the shelf: its preview over its name. A click opens the copy (the panel closes
// first), Alt+click removes it, a right click offers "Open", "Show in Files", "Copy" and
// "Remove from Shelf", and a drag carries the file out of the panel. The round remove button
// shows while the pointer is over the tile or Alt is held.
Item {
    id: tile

    required property NotchViewModel vm
    required property TrayDrop tvm
    required property ShelfActions actions
    // The item, from the shelf's rows.
    required property string itemId
    required property string fileName
    // The pointer is over the tile.
    property bool hover: false

    readonly property bool showsRemoveButton: ShelfLooks.showsRemoveButton(hover, vm.optionKeyPressed)

    objectName: "dropItem_" + fileName
    Accessible.role: Accessible.ListItem
    Accessible.name: fileName
    width: stack.width + 2 * 6
    height: stack.height + 2 * 6

    HoverHandler {
        id: hovering
        onHoveredChanged: tile.hover = hovered
    }

    Column {
        id: stack
        x: 6
        y: 6
        width: 72
        spacing: 4

        DropItemPreview {
            objectName: "preview"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 64
            shelf: tile.tvm
            itemId: tile.itemId
        }
        Text {
            objectName: "fileName"
            width: parent.width
            // One line: a line break in the name (Linux allows it) would cut the rest off unmarked.
            text: Design.oneLine(tile.fileName)
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            maximumLineCount: 1
            horizontalAlignment: Text.AlignHCenter
            color: Design.primaryForeground
            font.pixelSize: Design.textSize("caption")
        }
    }

    MouseArea {
        id: area
        objectName: "tileArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: (mouse) => {
            if (mouse.button === Qt.RightButton)
                tile.actions.showMenu(tile.tvm, tile.vm, tile.itemId);
            else
                tile.actions.click(tile.tvm, tile.vm, tile.itemId);
        }
    }

    DragHandler {
        id: dragger
        target: null
        acceptedButtons: Qt.LeftButton
        onActiveChanged: if (active) tile.actions.drag(tile, tile.tvm, tile.itemId)
    }

    // The file's whole name, as it is (plain text: a name may hold markup).
    HelpTag {
        text: tile.fileName
        hovered: hovering.hovered && !removeButton.hovered
    }

    T.AbstractButton {
        id: removeButton
        objectName: "removeButton"
        anchors.top: parent.top
        anchors.right: parent.right
        width: 30
        height: 30
        hoverEnabled: true
        focusPolicy: Qt.NoFocus
        enabled: tile.showsRemoveButton
        opacity: tile.showsRemoveButton ? 1 : 0
        scale: ShelfLooks.removeButtonScale(down)
        Accessible.name: ShelfLooks.removeButtonName(tile.fileName)
        Accessible.ignored: !tile.showsRemoveButton
        HelpTag { text: qsTr("Remove from Shelf"); hovered: removeButton.hovered; pressed: removeButton.pressed }

        Behavior on opacity { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
        Behavior on scale { NumberAnimation { duration: 100; easing.type: Easing.OutQuad } }

        background: Item {
            Rectangle {
                objectName: "removeCircle"
                anchors.centerIn: parent
                width: 22
                height: 22
                radius: 11
                // Red while a click removes, else dark grey; the circle eases into it.
                readonly property color fill: ShelfLooks.removeButtonFill(removeButton.hovered, tile.vm.optionKeyPressed)
                color: fill
                Behavior on color { ColorAnimation { duration: 100; easing.type: Easing.OutQuad } }
            }
        }
        contentItem: SymbolImage {
            symbol: "xmark"
            size: 10
            font.bold: true
            color: "white"
        }
        Accessible.onPressAction: if (enabled) clicked()
        onClicked: tile.actions.remove(tile.tvm, tile.itemId)
    }
}
