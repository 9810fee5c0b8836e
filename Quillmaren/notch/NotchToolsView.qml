import QtQuick
import QtQuick.Controls
import Quillmaren

// The tools grid: every enabled tool that has no tab in the header, as tiles in six columns.
Item {
    id: page

    required property NotchViewModel vm
    required property ToolSettings tools

    readonly property int capacity: NotchHeader.tabCapacity(
        NotchHeader.sideWidth(vm.openedPanelSize.width, vm.spacing, vm.deviceNotchRect.width))
    readonly property var listed: {
        page.tools.enabledTools;
        page.tools.selectedTool;
        return page.tools.splitFor(page.capacity).overflow;
    }

    objectName: "notchToolsView"

    Column {
        anchors.fill: parent
        spacing: 8

        Text {
            x: 4
            text: qsTr("More Tools")
            textFormat: Text.PlainText
            color: Design.secondaryForeground
            font.pixelSize: Design.textSize("caption")
            font.weight: Design.semibold(text)
        }

        Flickable {
            width: parent.width
            height: parent.height - y
            contentHeight: grid.height + 8
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Grid {
                id: grid
                objectName: "toolsGrid"
                width: parent.width
                columns: 6
                columnSpacing: 8
                rowSpacing: 8
                readonly property real cellWidth: Math.max(10, (width - 5 * columnSpacing) / 6)

                Repeater {
                    model: page.listed
                    PressScaleStyle {
                        id: tile
                        required property var modelData

                        objectName: "toolTile_" + modelData.rawValue
                        width: grid.cellWidth
                        height: 64
                        Accessible.name: modelData.title

                        Rectangle {
                            width: tile.width
                            height: 64
                            radius: 12
                            color: tile.hovered ? Design.hoverFill : Design.surfaceFill
                            Behavior on color {
                                ColorAnimation { duration: ControlLooks.surfaceDuration; easing: ControlLooks.surfaceEasing }
                            }

                            Column {
                                anchors.centerIn: parent
                                width: parent.width
                                spacing: 6
                                Rectangle {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: 32
                                    height: 32
                                    radius: 9
                                    color: Qt.rgba(tile.modelData.tint.r, tile.modelData.tint.g, tile.modelData.tint.b,
                                                   tile.hovered ? 0.28 : 0.18)
                                    SymbolImage {
                                        anchors.centerIn: parent
                                        symbol: tile.modelData.symbol
                                        size: 16
                                        font.weight: Font.DemiBold
                                        color: tile.modelData.tint
                                    }
                                }
                                Text {
                                    width: parent.width - 8
                                    x: 4
                                    horizontalAlignment: Text.AlignHCenter
                                    text: tile.modelData.title
                                    textFormat: Text.PlainText
                                    color: tile.hovered ? Design.primaryForeground : Design.secondaryForeground
                                    font.pixelSize: Design.textSize("caption")
                                    font.weight: Font.Medium
                                    maximumLineCount: 1
                                    fontSizeMode: Text.HorizontalFit
                                    minimumPixelSize: Math.floor(Design.textSize("caption") * 0.8)
                                    elide: Text.ElideRight
                                }
                            }
                        }

                        onClicked: {
                            // Selecting rebuilds the grid, this tile included: take what is
                            // needed first.
                            const vm = page.vm;
                            page.tools.select(modelData);
                            vm.contentType = NotchLayout.contentType("normal");
                        }
                    }
                }
            }
        }
    }
}
