import QtQuick
import QtQuick.Templates as T
import Quillmaren

// The Tools page: every tool in the user's order, with a handle to drag it elsewhere, a menu that
// moves it, and a switch that turns it on or off (the last enabled tool keeps its switch on).
// While a handle is dragged, a bar marks the gap the tool would land in, and the list scrolls
// when the pointer rests near its top or bottom edge.
Column {
    id: page

    required property ToolSettings tools
    required property ToolOrderModel order

    objectName: "toolsSettingsPage"
    spacing: 6

    // Leaving the page ends a drag without a drop.
    Component.onDestruction: order.endDrag()

    Text {
        text: qsTr("Drag to reorder. Tools at the top appear first in the notch.")
        textFormat: Text.PlainText
        color: Design.secondaryForeground
        font.pixelSize: Design.textSize("caption")
    }

    Flickable {
        id: list
        objectName: "toolOrderList"
        width: page.width
        height: page.height - y
        clip: true
        contentWidth: width
        contentHeight: rows.height
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: SettingsScrollBar {}

        onContentYChanged: page.order.orderOffset = contentY
        onHeightChanged: page.order.orderViewport = height
        Component.onCompleted: page.order.orderViewport = height

        Connections {
            target: page.order
            function onScrollRequested(offset) { list.contentY = offset; }
        }

        Column {
            id: rows
            width: list.width - 10
            spacing: 0

            Repeater {
                model: page.tools.order
                delegate: Item {
                    id: row
                    required property var modelData
                    required property int index
                    readonly property bool dragged: page.order.dragging
                                                    && page.order.draggedTool.rawValue === modelData.rawValue

                    objectName: "toolRow_" + modelData.rawValue
                    width: rows.width
                    height: page.order.rowHeight

                    Rectangle {
                        anchors.fill: parent
                        radius: 6
                        antialiasing: true
                        color: row.dragged ? Design.selectedFill : "transparent"
                    }

                    Row {
                        anchors.fill: parent
                        anchors.rightMargin: 12
                        spacing: 10

                        // The drag handle.
                        Item {
                            id: handle
                            objectName: "dragHandle_" + row.modelData.rawValue
                            width: 28
                            height: row.height
                            Accessible.role: Accessible.Button
                            Accessible.name: qsTr("Reorder tool")

                            SymbolImage {
                                anchors.centerIn: parent
                                symbol: "line.3.horizontal"
                                size: 12
                                color: row.dragged ? Design.accentColor : Design.secondaryForeground
                            }
                            MouseArea {
                                id: handleArea
                                property point pressedAt
                                property bool dragging: false
                                anchors.fill: parent
                                preventStealing: true
                                hoverEnabled: true
                                cursorShape: dragging ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                                onPressed: (mouse) => {
                                    pressedAt = Qt.point(mouse.x, mouse.y);
                                    dragging = false;
                                }
                                onPositionChanged: (mouse) => {
                                    if (!pressed)
                                        return;
                                    if (!dragging)
                                        dragging = page.order.startsDrag(mouse.x - pressedAt.x, mouse.y - pressedAt.y);
                                    if (dragging)
                                        page.order.dragChanged(row.modelData, mapToItem(list, mouse.x, mouse.y).y);
                                }
                                onReleased: {
                                    if (dragging)
                                        page.order.finishDrag(row.modelData);
                                    dragging = false;
                                }
                                onCanceled: {
                                    if (dragging)
                                        page.order.endDrag();
                                    dragging = false;
                                }
                            }
                            HelpTag {
                                text: qsTr("Drag to reorder; hold near an edge to scroll")
                                hovered: handleArea.containsMouse && !handleArea.dragging
                                pressed: handleArea.pressed
                            }
                        }

                        Text {
                            objectName: "position"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20
                            text: qsTr("%1").arg(row.index + 1)
                            textFormat: Text.PlainText
                            color: Design.secondaryForeground
                            font.pixelSize: Design.textSize("caption")
                            horizontalAlignment: Text.AlignHCenter
                        }
                        SymbolImage {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20
                            symbol: row.modelData.symbol
                            size: 13
                        }
                        Text {
                            id: title
                            anchors.verticalCenter: parent.verticalCenter
                            width: row.width - 12 - 28 - 20 - 20 - moveButton.width - toggle.width - 6 * 10
                            text: row.modelData.title
                            textFormat: Text.PlainText
                            color: Design.primaryForeground
                            font.pixelSize: Design.textSize("body")
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }

                        // The move menu.
                        T.AbstractButton {
                            id: moveButton
                            objectName: "moveMenuButton_" + row.modelData.rawValue
                            anchors.verticalCenter: parent.verticalCenter
                            width: 22
                            height: 22
                            hoverEnabled: true
                            focusPolicy: Qt.NoFocus
                            Accessible.name: qsTr("Change tool position")
                            onClicked: moveMenu.popup(moveButton, 0, moveButton.height)
                            background: Rectangle {
                                radius: 5
                                color: moveButton.hovered || moveMenu.visible ? Design.hoverFill : "transparent"
                            }
                            contentItem: SymbolImage {
                                symbol: "arrow.up.arrow.down"
                                size: 11
                                color: Design.secondaryForeground
                            }
                            HelpTag {
                                text: qsTr("Change position")
                                hovered: moveButton.hovered
                                pressed: moveButton.pressed
                            }

                            SettingsMenu {
                                id: moveMenu
                                objectName: "moveMenu_" + row.modelData.rawValue
                                Repeater {
                                    model: page.order.moveMenu(row.index)
                                    delegate: SettingsMenuItem {
                                        required property var modelData
                                        required property int index
                                        objectName: "moveItem_" + index
                                        text: modelData.title
                                        enabled: modelData.enabled
                                        onTriggered: {
                                            const tool = row.modelData;
                                            const destination = modelData.destination;
                                            Qt.callLater(() => page.order.moveTool(tool, destination));
                                        }
                                    }
                                }
                            }
                        }

                        SettingsSwitch {
                            id: toggle
                            objectName: "toolSwitch_" + row.modelData.rawValue
                            anchors.verticalCenter: parent.verticalCenter
                            checked: page.tools.isEnabled(row.modelData)
                            enabled: !page.order.isSwitchDisabled(row.modelData)
                            onFlipped: (on) => page.tools.setEnabled(row.modelData, on)
                            Accessible.name: row.modelData.title
                        }
                    }

                    // The gap above this row.
                    Rectangle {
                        objectName: "insertionMarker"
                        visible: page.order.dragging && page.order.insertionIndex === row.index
                        width: parent.width
                        height: page.order.markerHeight
                        color: Design.accentColor
                    }
                }
            }

            // The gap after the last row.
            Rectangle {
                objectName: "endInsertionMarker"
                visible: page.order.dragging && page.order.insertionIndex === page.tools.order.length
                width: rows.width
                height: page.order.markerHeight
                color: Design.accentColor
            }
        }
    }
}
