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
    // What the menus keep within: the settings page (the frame sets it).
    property Item menuArea: page
    spacing: 6

    // Leaving the page ends a drag without a drop.
    Component.onDestruction: order.endDrag()

    Text {
        width: page.width
        wrapMode: Text.WordWrap
        text: qsTr("Drag to reorder. Tools at the top appear first in the notch.")
        textFormat: Text.PlainText
        color: Design.secondaryForeground
        font.pixelSize: Design.textSize("caption")
    }

    SettingsScroll {
        id: list
        objectName: "toolOrderList"
        width: page.width
        height: page.height - y
        contentHeight: rows.height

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
                model: page.order.rows
                delegate: Item {
                    id: row
                    required property var modelData
                    required property int index
                    readonly property tool rowTool: modelData.tool
                    readonly property bool dragged: page.order.dragging
                                                    && page.order.draggedTool.rawValue === rowTool.rawValue

                    objectName: "toolRow_" + rowTool.rawValue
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
                            objectName: "dragHandle_" + row.rowTool.rawValue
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
                                        page.order.dragToolAt(row.rowTool, mapToItem(list, mouse.x, mouse.y).y);
                                }
                                onReleased: {
                                    if (dragging)
                                        page.order.dropTool(row.rowTool);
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
                            symbol: row.rowTool.symbol
                            size: 13
                        }
                        Text {
                            id: title
                            anchors.verticalCenter: parent.verticalCenter
                            width: row.width - 12 - 28 - 20 - 20 - moveButton.width - toggle.width - 6 * 10
                            text: row.rowTool.title
                            textFormat: Text.PlainText
                            color: Design.primaryForeground
                            font.pixelSize: Design.textSize("body")
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }

                        // The move menu.
                        T.AbstractButton {
                            id: moveButton
                            objectName: "moveMenuButton_" + row.rowTool.rawValue
                            anchors.verticalCenter: parent.verticalCenter
                            width: 22
                            height: 22
                            hoverEnabled: true
                            focusPolicy: Qt.NoFocus
                            Accessible.name: qsTr("Change tool position")
                            Accessible.onPressAction: if (enabled) clicked()
                            onClicked: moveMenu.openUnder(moveButton)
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
                                bounds: page.menuArea
                                objectName: "moveMenu_" + row.rowTool.rawValue
                                Repeater {
                                    model: page.order.moveMenu(row.index)
                                    delegate: SettingsMenuItem {
                                        required property var modelData
                                        required property int index
                                        objectName: "moveItem_" + index
                                        text: modelData.title
                                        enabled: modelData.enabled
                                        onTriggered: {
                                            const tool = row.rowTool;
                                            const destination = modelData.destination;
                                            Qt.callLater(() => page.order.moveToolTo(tool, destination));
                                        }
                                    }
                                }
                            }
                        }

                        SettingsSwitch {
                            id: toggle
                            objectName: "toolSwitch_" + row.rowTool.rawValue
                            anchors.verticalCenter: parent.verticalCenter
                            checked: row.modelData.enabled
                            enabled: !row.modelData.switchDisabled
                            onFlipped: (on) => page.tools.setEnabled(row.rowTool, on)
                            Accessible.name: row.rowTool.title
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
                visible: page.order.dragging && page.order.insertionIndex === page.order.rows.length
                width: rows.width
                height: page.order.markerHeight
                color: Design.accentColor
            }
        }
    }
}
