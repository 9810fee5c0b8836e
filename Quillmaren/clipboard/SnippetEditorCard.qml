import QtQuick
import QtQuick.Controls
import Quillmaren

// The editor card of the snippets page, in place of the edited snippet's row or at the top of
// the list for a new one: the name field, the text (2 to 4 lines, scrolling beyond), and
// "Delete" (only for an existing snippet), "Cancel" and "Save" (off while the text is blank).
Rectangle {
    id: card

    required property SnippetEditor editor

    objectName: "snippetEditor"
    implicitHeight: column.implicitHeight + 2 * 8
    radius: 10
    antialiasing: true
    color: Design.selectedFill

    Column {
        id: column
        x: 8
        y: 8
        width: parent.width - 16
        spacing: 6

        GlassField {
            width: parent.width
            PlainTextField {
                objectName: "snippetNameField"
                anchors.fill: parent
                placeholder: qsTr("Name")
                text: card.editor.draftName
                onTextChanged: card.editor.draftName = text
            }
        }

        Rectangle {
            width: parent.width
            // Two lines at least, four at most; longer texts scroll.
            height: Math.min(Math.max(textArea.implicitHeight, 2 * lineMetrics.height), 4 * lineMetrics.height) + 2 * 8
            radius: 10
            antialiasing: true
            color: Design.surfaceFill

            FontMetrics {
                id: lineMetrics
                font: textArea.font
            }

            ScrollView {
                anchors.fill: parent
                anchors.margins: 8
                TextArea {
                    id: textArea
                    objectName: "snippetTextField"
                    PlainTextSync.text: card.editor.draftText
                    textFormat: TextEdit.PlainText
                    wrapMode: Design.wrapMode(text)
                    padding: 0
                    background: null
                    color: Design.primaryForeground
                    selectionColor: Qt.alpha(Design.accentColor, 0.45)
                    selectedTextColor: Design.primaryForeground
                    font.pixelSize: Design.textSize("callout")
                    placeholderText: qsTr("Text")
                    placeholderTextColor: Design.tertiaryForeground
                    PlainTextSync.onEdited: (text) => card.editor.draftText = text
                }
            }
        }

        Item {
            width: parent.width
            height: 24

            ChipStyle {
                id: deleteButton
                objectName: "deleteSnippetButton"
                visible: card.editor.editingID !== ""
                anchors.left: parent.left
                Accessible.name: qsTr("Delete")
                onClicked: card.editor.deleteEditing()
                Text {
                    text: qsTr("Delete")
                    textFormat: Text.PlainText
                    color: Design.standardColor("red")
                    font.pixelSize: Design.textSize("body")
                }
            }
            // Why the last Save kept the card open.
            Text {
                objectName: "snippetRefusal"
                visible: card.editor.refusal !== ""
                anchors.left: deleteButton.visible ? deleteButton.right : parent.left
                anchors.leftMargin: deleteButton.visible ? 8 : 0
                anchors.right: actions.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: card.editor.refusal
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Design.standardColor("red")
                font.pixelSize: Design.textSize("footnote")
            }
            Row {
                id: actions
                anchors.right: parent.right
                spacing: 8
                ChipStyle {
                    objectName: "cancelSnippetButton"
                    text: qsTr("Cancel")
                    onClicked: card.editor.cancelEditing()
                }
                ChipStyle {
                    objectName: "saveSnippetButton"
                    text: qsTr("Save")
                    isSelected: true
                    enabled: card.editor.canSave
                    onClicked: card.editor.saveDraft()
                }
            }
        }
    }
}
