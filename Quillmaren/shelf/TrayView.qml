import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Quillmaren

// The shelf's page: the shelved files as a row of tiles inside a dashed frame, or, while the
// shelf is empty, a hint naming how long dropped files are kept. Files dropped anywhere on the
// page are imported by the shelf off the main thread; the frame glows while an import runs; after
// removals a line at the bottom offers to bring the files back.
Item {
    id: page

    required property NotchViewModel vm
    required property TrayDrop tvm
    required property ShelfActions actions
    // A drag is over the page.
    readonly property bool targeting: dropArea.containsDrag

    objectName: "trayView"

    FileDropArea {
        id: dropArea
        objectName: "trayDropArea"
        anchors.fill: parent
        actions: page.actions
        onDropped: (items) => page.actions.importDrop(page.tvm, items)
    }

    // While files are imported, a blue glow pulses around the frame every 1.5 seconds.
    FrameGlow {
        id: glow
        objectName: "loadingGlow"
        anchors.fill: parent
        anchors.margins: -reach
        reach: 25
        radius: 12
        lineWidth: 2
        spread: 0.3
        color: "#2F80FF"
        opacity: 0
        visible: opacity > 0
        SequentialAnimation {
            // Only while it can be seen: nothing animates behind the closed panel.
            running: page.tvm.isLoading > 0 && page.visible
            loops: Animation.Infinite
            onRunningChanged: if (!running) glow.opacity = 0
            NumberAnimation { target: glow; property: "opacity"; from: 0; to: 1; duration: 500; easing.type: Easing.OutQuad }
            NumberAnimation { target: glow; property: "opacity"; to: 0; duration: 1000; easing.type: Easing.InQuad }
        }
    }

    Rectangle {
        id: background
        anchors.fill: parent
        radius: 12
        color: Design.surfaceFill
    }

    // The dashed frame, stroked inside the page's bounds.
    DashedFrame {
        anchors.fill: parent
        color: Qt.rgba(1, 1, 1, 0.18)
        lineWidth: 1.5
        radius: 12
    }

    Item {
        id: itemsArea
        objectName: "itemsArea"
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 8
        anchors.bottomMargin: ShelfLooks.itemsBottomInset(page.tvm.deletedCount)

        ListView {
            id: tiles
            objectName: "shelfTiles"
            // The tiles rest where the area begins but scroll out past its edges.
            anchors.fill: parent
            anchors.margins: -page.vm.spacing
            leftMargin: page.vm.spacing
            rightMargin: page.vm.spacing
            orientation: ListView.Horizontal
            spacing: page.vm.spacing
            clip: true
            // Dragging a tile carries its file out; the row scrolls with the wheel.
            interactive: false
            // No tile is current: the list would keep the current one made while it moved out of
            // sight, left where it stood, over the tile that came there.
            currentIndex: -1
            visible: page.tvm.itemCount > 0
            model: DropItemListModel { shelf: page.tvm }
            // Each tile in a slot as high as the row: the list's transitions set the slot's whole
            // place (a binding of the tile's own height in the row would be lost to them, the tile
            // left where it was when the row grows shorter or taller), the tile stays centred.
            delegate: Item {
                id: slot
                required property string itemId
                required property string fileName

                objectName: "shelfSlot"
                width: tile.width
                height: tiles.height

                DropItemView {
                    id: tile
                    anchors.verticalCenter: parent.verticalCenter
                    vm: page.vm
                    tvm: page.tvm
                    actions: page.actions
                    itemId: slot.itemId
                    fileName: slot.fileName
                }
            }
            add: Transition {
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: NotchLayout.springDuration(0.34, 0.8); easing: NotchLayout.springEasing(0.34, 0.8) }
                NumberAnimation { property: "scale"; from: 0.7; to: 1; duration: NotchLayout.springDuration(0.34, 0.8); easing: NotchLayout.springEasing(0.34, 0.8) }
            }
            remove: Transition {
                NumberAnimation { property: "opacity"; to: 0; duration: 180; easing.type: Easing.OutQuad }
                NumberAnimation { property: "scale"; to: 0.7; duration: 180; easing.type: Easing.OutQuad }
            }
            displaced: Transition {
                NumberAnimation { property: "x"; duration: 180; easing.type: Easing.OutQuad }
            }

            SidewaysWheel { view: tiles }
        }

        Column {
            id: emptyState
            objectName: "emptyState"
            visible: page.tvm.itemCount === 0
            anchors.centerIn: parent
            width: parent.width
            spacing: 6

            SymbolImage {
                anchors.horizontalCenter: parent.horizontalCenter
                symbol: "tray.and.arrow.down"
                size: 22
                color: Design.secondaryForeground
            }
            Text {
                objectName: "emptyHint"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                width: parent.width
                text: page.tvm.emptyHint
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: Design.secondaryForeground
                font.pixelSize: Design.textSize("callout")
            }
            NoticeText {
                objectName: "setAsideNotice"
                width: parent.width
                text: page.tvm.notice
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    RowLayout {
        id: undoLine
        objectName: "undoLine"
        visible: page.tvm.deletedCount >= 1
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.bottomMargin: 8

        Text {
            objectName: "undoCount"
            text: ShelfLooks.removedText(page.tvm.deletedCount)
            textFormat: Text.PlainText
            color: Design.secondaryForeground
            font.pixelSize: Design.textSize("caption")
        }
        Item { Layout.fillWidth: true }
        T.AbstractButton {
            id: undo
            objectName: "undoButton"
            implicitWidth: undoLabel.implicitWidth
            implicitHeight: undoLabel.implicitHeight
            focusPolicy: Qt.NoFocus
            hoverEnabled: true
            text: qsTr("Undo")
            HelpTag { text: qsTr("Restore removed shelf files"); hovered: undo.hovered; pressed: undo.pressed }
            contentItem: Text {
                id: undoLabel
                text: undo.text
                textFormat: Text.PlainText
                color: Design.accentColor
                opacity: undo.down ? 0.6 : 1
                font.pixelSize: Design.textSize("caption")
            }
            Accessible.onPressAction: clicked()
            onClicked: page.tvm.restore()
        }
    }
}
