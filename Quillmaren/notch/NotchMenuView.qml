import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Quillmaren

// The menu page: settings, the software update, clearing the shelf and quitting, as one row of
// large tiles.
Item {
    id: page

    required property NotchViewModel vm
    required property ToolSettings tools
    required property UpdaterService updater
    required property AppServices services
    // The number of items on the shelf.
    readonly property int shelfItemCount: services.shelf.itemCount

    readonly property alias model: menu

    objectName: "notchMenuView"

    NotchMenuModel {
        id: menu
        panel: page.vm
        tools: page.tools
        updater: page.updater
        services: page.services
        availableVersion: page.updater.availableVersion
        canCheckForUpdates: page.updater.canCheckForUpdates
        shelfItemCount: page.shelfItemCount
    }

    Row {
        id: row
        anchors.centerIn: parent
        width: Math.min(page.width, 560)
        spacing: 10

        Repeater {
            model: menu.tiles
            T.AbstractButton {
                id: tile
                required property var modelData

                objectName: "menuTile_" + modelData.id
                width: (row.width - 3 * row.spacing) / 4
                height: 92
                enabled: modelData.enabled
                opacity: modelData.opacity
                hoverEnabled: true
                focusPolicy: Qt.NoFocus
                Accessible.name: modelData.title
                Accessible.onPressAction: if (enabled) clicked()

                readonly property color ink: modelData.colorName === "primary"
                                             ? Design.primaryForeground
                                             : Design.standardColor(modelData.colorName)

                background: Item {
                    scale: tile.down ? 0.96 : 1
                    Behavior on scale {
                        NumberAnimation { duration: ControlLooks.surfaceDuration; easing: ControlLooks.surfaceEasing }
                    }
                    GlassMaterial {
                        anchors.fill: parent
                        radius: 12
                        tint: Qt.rgba(1, 1, 1, tile.down ? 0.16 : (tile.hovered ? 0.08 : 0))
                        Behavior on tint {
                            ColorAnimation { duration: ControlLooks.surfaceDuration; easing: ControlLooks.surfaceEasing }
                        }
                    }
                }

                contentItem: Item {
                    scale: tile.down ? 0.96 : 1
                    Behavior on scale {
                        NumberAnimation { duration: ControlLooks.surfaceDuration; easing: ControlLooks.surfaceEasing }
                    }
                    Column {
                        anchors.centerIn: parent
                        width: parent.width
                        spacing: 8
                        SymbolImage {
                            anchors.horizontalCenter: parent.horizontalCenter
                            height: 26
                            symbol: tile.modelData.symbol
                            size: 22
                            color: tile.ink
                        }
                        Text {
                            width: parent.width - 20
                            x: 10
                            horizontalAlignment: Text.AlignHCenter
                            text: tile.modelData.title
                            textFormat: Text.PlainText
                            color: tile.ink
                            font.pixelSize: Design.textSize("footnote")
                            maximumLineCount: 1
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Math.floor(Design.textSize("footnote") * 0.8)
                            elide: Text.ElideRight
                        }
                    }
                }

                onClicked: menu.activate(modelData.id)
            }
        }
    }
}
