import QtQuick
import Quillmaren

// The snippets page inside the clipboard tool, below the page's search row: "New Snippet" and the
// count of all snippets, then the listed snippets (with the editor card in place of the edited
// one, and on top for a new one) or an empty state; Ctrl+1..9 paste the first nine listed.
//
//     SnippetsView { clipboard: root.clipboard; digitKeys: root.digitKeys; query: session.query }
Item {
    id: view

    required property ClipboardService clipboard
    required property DigitKeys digitKeys
    property string query
    property bool pasteOnClick: false
    // What the row menus keep within (only the panel takes the pointer).
    property Item menuBounds: view
    readonly property alias page: snippetsPage

    objectName: "snippetsView"

    SnippetsPage {
        id: snippetsPage
        clipboard: view.clipboard
        query: view.query
        pasteOnClick: view.pasteOnClick
    }

    ListShortcuts {
        digitKeys: view.digitKeys
        enabled: view.visible
        onActivated: (number) => snippetsPage.pasteListed(number)
    }

    Item {
        id: header
        width: parent.width
        height: 24

        ChipStyle {
            objectName: "newSnippetButton"
            anchors.left: parent.left
            enabled: !snippetsPage.editor.creating
            Accessible.name: qsTr("New Snippet")
            onClicked: snippetsPage.editor.startEditing("")
            Row {
                spacing: 4
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "plus"
                    size: 11
                    color: Design.primaryForeground
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("New Snippet")
                    textFormat: Text.PlainText
                    color: Design.primaryForeground
                    font.pixelSize: Design.textSize("callout")
                }
            }
        }
        Text {
            objectName: "snippetCount"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: snippetsPage.countText
            textFormat: Text.PlainText
            color: Design.tertiaryForeground
            font.pixelSize: Design.textSize("caption")
        }
    }

    ListView {
        id: list
        objectName: "snippetList"
        anchors.top: header.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: snippetsPage.showsList
        clip: true
        spacing: 6
        boundsBehavior: Flickable.StopAtBounds
        model: snippetsPage.rows

        header: Item {
            width: list.width
            height: newCard.active ? newCard.height + 6 : 0
            // The new snippet's card opens above the first row, and the list keeps its rows where
            // they were as the card grows to its height: bring the card into view, whole.
            onHeightChanged: if (newCard.active) Qt.callLater(list.positionViewAtBeginning)
            Loader {
                id: newCard
                width: parent.width
                active: snippetsPage.editor.creating
                sourceComponent: SnippetEditorCard {
                    objectName: "newSnippetEditor"
                    editor: snippetsPage.editor
                }
            }
        }
        footer: Item { width: list.width; height: 12 }

        delegate: Loader {
            id: entry
            required property var modelData
            readonly property bool editing: snippetsPage.editor.editingID === modelData.id
            width: list.width
            sourceComponent: editing ? cardComponent : rowComponent

            Component {
                id: rowComponent
                SnippetRow {
                    page: snippetsPage
                    snippet: entry.modelData
                    menuBounds: view.menuBounds
                }
            }
            Component {
                id: cardComponent
                SnippetEditorCard {
                    editor: snippetsPage.editor
                }
            }
        }
    }

    EmptyState {
        objectName: "snippetsEmptyState"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !snippetsPage.showsList
        symbol: snippetsPage.emptySymbol
        title: snippetsPage.emptyTitle
        message: snippetsPage.emptyMessage
    }
}
