import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quillmaren

// A one-line bar saying what was just removed, with an "Undo" button. It keeps no timer: its
// owner shows it while the undo is still possible and removes it afterwards.
//
//     UndoBar { message: QT_TRANSLATE_NOOP("Localizable", "Todo deleted"); onUndo: todos.undoDelete() }
Rectangle {
    id: bar

    // A key of the shared string table ("Localizable"), translated when drawn; a key without a
    // translation shows as it is.
    property string message
    signal undo()

    implicitWidth: row.implicitWidth + 2 * 10
    implicitHeight: row.implicitHeight + 2 * 6
    radius: 8
    antialiasing: true
    color: Design.surfaceFill

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 6
        anchors.bottomMargin: 6

        Text {
            objectName: "undoMessage"
            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: true
            text: qsTranslate("Localizable", bar.message)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Design.secondaryForeground
            font.pixelSize: Design.textSize("caption")
        }
        T.AbstractButton {
            id: undoButton
            objectName: "undoButton"
            Layout.alignment: Qt.AlignVCenter
            text: qsTr("Undo")
            implicitWidth: undoLabel.implicitWidth
            implicitHeight: undoLabel.implicitHeight
            focusPolicy: Qt.NoFocus
            contentItem: Text {
                id: undoLabel
                text: undoButton.text
                textFormat: Text.PlainText
                color: Design.accentColor
                opacity: undoButton.down ? 0.6 : 1
                font.pixelSize: Design.textSize("caption")
            }
            Accessible.onPressAction: clicked()
            onClicked: bar.undo()
        }
    }
}
