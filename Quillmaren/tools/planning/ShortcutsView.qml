import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmaren

// The shortcuts page: a search field, the refresh and folder buttons and the last run's error
// above a grid of tiles, one per shortcut; a click on a tile runs it (or stops it while it runs).
// The page's description lists the shortcuts each time it appears (at most once every five
// minutes); the search text stays in the tool's session.
Item {
    id: page

    required property ShortcutsService shortcuts
    required property ToolSession session

    readonly property string body: ShortcutsPage.body(shortcuts.failed, shortcuts.names.length > 0, shortcuts.isLoading)
    readonly property var shownNames: ShortcutsPage.filtered(shortcuts.names, session.query)

    objectName: "shortcutsPage"

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        // The search field takes what the buttons and the error text leave; 8 points between them.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 28

            GlassField {
                anchors.left: parent.left
                anchors.right: refreshButton.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter

                SymbolImage {
                    id: searchSymbol
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "magnifyingglass"
                    color: Design.secondaryForeground
                }
                TextInput {
                    id: searchField
                    objectName: "shortcutsSearch"
                    anchors.left: searchSymbol.right
                    anchors.leftMargin: 4
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.session.query
                    clip: true
                    color: Design.primaryForeground
                    selectionColor: Qt.alpha(Design.accentColor, 0.45)
                    font.pixelSize: Design.textSize("callout")
                    Accessible.role: Accessible.EditableText
                    Accessible.name: qsTr("Search shortcuts")
                    onTextChanged: page.session.query = text

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: searchField.text.length === 0 && !searchField.inputMethodComposing
                        text: searchField.Accessible.name
                        textFormat: Text.PlainText
                        color: Design.tertiaryForeground
                        font.pixelSize: Design.textSize("callout")
                    }
                }
            }

            IconButtonStyle {
                id: refreshButton
                objectName: "refreshShortcuts"
                anchors.right: folderButton.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 24
                enabled: !page.shortcuts.isLoading
                opacity: enabled ? 1 : 0.4
                HelpTag { text: qsTr("Refresh Shortcuts"); hovered: refreshButton.hovered; pressed: refreshButton.pressed }
                Accessible.name: qsTr("Refresh Shortcuts")
                SymbolImage { width: 28; height: 24; symbol: "arrow.clockwise"; size: 13 }
                onClicked: page.shortcuts.reload(true)
            }

            IconButtonStyle {
                id: folderButton
                objectName: "openShortcutsFolder"
                anchors.right: errorText.left
                anchors.rightMargin: errorText.shown ? 8 : 0
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 24
                HelpTag { text: qsTr("Open Folder"); hovered: folderButton.hovered; pressed: folderButton.pressed }
                Accessible.name: qsTr("Open Folder")
                SymbolImage { width: 28; height: 24; symbol: "folder"; size: 13 }
                onClicked: page.shortcuts.openFolder()
            }

            Text {
                id: errorText
                objectName: "shortcutsError"
                readonly property bool shown: page.shortcuts.lastError !== undefined
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: shown
                width: shown ? Math.min(implicitWidth, page.width * 0.45) : 0
                text: page.shortcuts.lastError ?? ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Design.standardColor("red")
                font.pixelSize: Design.textSize("footnote")
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            // Only the state that shows is built.
            Loader {
                anchors.fill: parent
                active: page.body === "failed"
                sourceComponent: EmptyState {
                    objectName: "shortcutsFailed"
                    symbol: "exclamationmark.triangle"
                    title: qsTr("Couldn't read your Shortcuts")
                }
            }

            Loader {
                anchors.fill: parent
                active: page.body === "empty"
                sourceComponent: EmptyState {
                    objectName: "shortcutsEmpty"
                    symbol: "square.2.layers.3d"
                    title: qsTr("No shortcuts yet")
                    message: qsTr("Add a script to the Shortcuts folder.")

                    ChipStyle {
                        objectName: "emptyOpenFolder"
                        text: qsTr("Open Folder")
                        textSize: Design.textSize("caption")
                        onClicked: page.shortcuts.openFolder()
                    }
                }
            }

            GridView {
                id: grid
                objectName: "shortcutsGrid"
                anchors.fill: parent
                visible: page.body === "grid"
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                // Three columns 8 apart: each cell is a third of the width, and its tile sits as far
                // into it as the gaps to its left take.
                readonly property real tileWidth: (width - 2 * 8) / 3
                cellWidth: width / 3
                cellHeight: 34 + 8
                model: page.shownNames
                RememberScroll.session: page.session
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

                delegate: Item {
                    id: cell
                    required property string modelData
                    required property int index
                    readonly property bool running: page.shortcuts.running.includes(modelData)
                    width: grid.cellWidth
                    height: grid.cellHeight

                    RowButtonStyle {
                        id: tile
                        objectName: "shortcutTile_" + cell.modelData
                        x: (cell.index % 3) * (grid.tileWidth + 8 - grid.cellWidth)
                        width: grid.tileWidth
                        height: 34
                        isSelected: cell.running
                        Accessible.name: cell.modelData
                        background: Rectangle {
                            radius: 8
                            antialiasing: true
                            color: Design.surfaceFill
                        }
                        // A click while it runs does nothing (a double click runs it once).
                        onClicked: page.shortcuts.runShortcut(cell.modelData)

                        Item {
                            width: tile.width
                            height: 34

                            Item {
                                id: icon
                                x: 10
                                width: 14
                                height: parent.height

                                ProgressSpinner {
                                    objectName: "tileSpinner"
                                    anchors.centerIn: parent
                                    visible: cell.running
                                }
                                SymbolImage {
                                    objectName: "tilePlay"
                                    anchors.centerIn: parent
                                    visible: !cell.running
                                    symbol: "play.fill"
                                    size: Design.textSize("caption")
                                }
                            }
                            OutsideText {
                                anchors.left: icon.right
                                anchors.leftMargin: 6
                                anchors.right: parent.right
                                anchors.rightMargin: 10
                                anchors.verticalCenter: parent.verticalCenter
                                text: cell.modelData
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                color: Design.primaryForeground
                                font.pixelSize: Design.textSize("callout")
                            }
                        }
                    }
                }
            }
        }
    }
}
