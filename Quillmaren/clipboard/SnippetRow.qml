import QtQuick
import Quillmaren

// One listed snippet: the row button (bookmark icon, name, one-line preview, the copied mark or
// its Ctrl+digit hint) and the pencil that opens its editor; dragged, it offers its text; its
// context menu holds "Edit" and "Delete".
Item {
    id: row

    required property SnippetsPage page
    // One map of SnippetsPage.rows.
    required property var snippet
    property Item menuBounds: null

    readonly property bool hovered: hover.hovered
    readonly property bool marked: page.copiedID === snippet.id

    objectName: "snippetRow"
    implicitHeight: 54 + 2 * 5

    Rectangle {
        anchors.fill: parent
        radius: 10
        antialiasing: true
        color: row.hovered ? Design.selectedFill : Design.surfaceFill
    }

    HoverHandler { id: hover }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: rowMenu.openAtPointer()
    }

    // Dragging the row out of the panel hands over its text.
    Drag.active: dragHandler.active
    Drag.dragType: Drag.Automatic
    Drag.supportedActions: Qt.CopyAction
    Drag.mimeData: ({ "text/plain": row.snippet.text })
    DragHandler {
        id: dragHandler
        target: null
        acceptedButtons: Qt.LeftButton
    }

    RowButtonStyle {
        id: button
        objectName: "snippetButton"
        x: 8
        y: 5
        width: parent.width - 16 - 4 - editButton.width
        height: 54
        Accessible.name: Design.oneLine(row.snippet.name)
        Accessible.description: row.snippet.preview
        onClicked: row.page.handleClick(row.snippet.id)

        Item {
            width: button.width
            height: 54

            Rectangle {
                id: icon
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                width: 34
                height: 34
                radius: 7
                antialiasing: true
                color: Design.surfaceFill
                SymbolImage {
                    anchors.centerIn: parent
                    symbol: "bookmark"
                    size: 15
                    color: Design.accentColor
                }
            }

            Column {
                anchors.left: icon.right
                anchors.leftMargin: 10
                anchors.right: trailing.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1

                OutsideText {
                    objectName: "snippetName"
                    width: parent.width
                    text: Design.oneLine(row.snippet.name)
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    color: Design.primaryForeground
                    font.pixelSize: Design.textSize("callout")
                }
                OutsideText {
                    objectName: "snippetPreview"
                    width: parent.width
                    text: row.snippet.preview
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    color: Design.secondaryForeground
                    font.pixelSize: Design.textSize("caption")
                }
            }

            Item {
                id: trailing
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(mark.visible ? mark.implicitWidth : 0, hint.visible ? hint.implicitWidth : 0)
                height: 16

                Row {
                    id: mark
                    objectName: "snippetMark"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.marked
                    spacing: 3
                    SymbolImage {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "checkmark.circle.fill"
                        size: Design.textSize("footnote")
                        color: Design.standardColor("green")
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.page.markText
                        textFormat: Text.PlainText
                        color: Design.standardColor("green")
                        font.pixelSize: Design.textSize("footnote")
                        font.weight: Design.semibold(text)
                    }
                }
                Text {
                    id: hint
                    objectName: "snippetShortcut"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !row.marked && text.length > 0
                    text: row.snippet.shortcutText
                    textFormat: Text.PlainText
                    color: Design.tertiaryForeground
                    font.pixelSize: Design.textSize("caption2")
                }
            }
        }
    }

    IconButtonStyle {
        id: editButton
        objectName: "editSnippetButton"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        opacity: row.hovered ? 1 : 0.3
        Accessible.name: qsTr("Edit snippet")
        onClicked: row.page.editor.startEditing(row.snippet.id)
        SymbolImage { symbol: "pencil"; size: 12; color: Design.secondaryForeground }
        HelpTag { text: qsTr("Edit snippet"); hovered: editButton.hovered; pressed: editButton.pressed }
    }

    SettingsMenu {
        id: rowMenu
        objectName: "snippetMenu"
        bounds: row.menuBounds
        SettingsMenuItem {
            objectName: "snippetMenu_edit"
            text: qsTr("Edit")
            onTriggered: {
                const editor = row.page.editor;
                const id = row.snippet.id;
                Qt.callLater(() => editor.startEditing(id));
            }
        }
        SettingsMenuItem {
            objectName: "snippetMenu_delete"
            text: qsTr("Delete")
            contentItem: Text {
                text: qsTr("Delete")
                textFormat: Text.PlainText
                color: Design.standardColor("red")
                font.pixelSize: Design.textSize("body")
                verticalAlignment: Text.AlignVCenter
            }
            onTriggered: {
                const page = row.page;
                const id = row.snippet.id;
                Qt.callLater(() => page.deleteSnippet(id));
            }
        }
    }
}
