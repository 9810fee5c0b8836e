import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmaren

// The quick note's page: a plain-text editor over the note, with a placeholder while the note is
// empty, the service's notice about the note's file (while it has one), and a footer with the
// word and character counts, a copy button that shows a check mark for 1.5 seconds, and a clear
// button that asks for a second click within 3 seconds. Every edit goes through the service,
// which saves it.
Item {
    id: page

    required property NotesService notes

    readonly property bool blank: counts.blank
    // The feedback of the copy and clear buttons.
    readonly property alias copied: copied
    readonly property alias confirmingClear: confirmingClear

    objectName: "quickNotePage"

    NoteCounts {
        id: counts
        notes: page.notes
    }
    TimedFlag {
        id: copied
        objectName: "copiedFlag"
        duration: 1.5
    }
    TimedFlag {
        id: confirmingClear
        objectName: "confirmingClearFlag"
        duration: 3
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 12
            antialiasing: true
            color: Design.surfaceFill

            ScrollView {
                id: scroller
                anchors.fill: parent
                anchors.leftMargin: 7
                anchors.rightMargin: 7
                anchors.topMargin: 8
                anchors.bottomMargin: 8

                TextArea {
                    id: editor
                    objectName: "noteEditor"
                    Accessible.name: qsTr("Jot something down. It saves as you type.")
                    PlainTextSync.text: page.notes.text
                    textFormat: TextEdit.PlainText
                    wrapMode: Design.wrapMode(text)
                    padding: 0
                    background: null
                    color: Design.primaryForeground
                    selectionColor: Qt.alpha(Design.accentColor, 0.45)
                    selectedTextColor: Design.primaryForeground
                    font.pixelSize: Design.textSize("callout")
                    PlainTextSync.onEdited: (text) => page.notes.text = text
                }
            }

            Text {
                objectName: "notePlaceholder"
                visible: page.notes.text.length === 0 && !editor.inputMethodComposing
                x: 12
                y: 8
                width: parent.width - 2 * 12
                text: qsTr("Jot something down. It saves as you type.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Design.tertiaryForeground
                font.pixelSize: Design.textSize("callout")
            }
        }

        NoticeText {
            objectName: "noteNotice"
            Layout.fillWidth: true
            text: page.notes.notice
        }

        RowLayout {
            objectName: "noteFooter"
            Layout.fillWidth: true
            Layout.preferredHeight: 24
            spacing: 2
            enabled: !page.blank
            opacity: page.blank ? 0.5 : 1

            Text {
                objectName: "noteCounts"
                visible: !page.blank
                Layout.alignment: Qt.AlignVCenter
                text: counts.text
                textFormat: Text.PlainText
                color: Design.tertiaryForeground
                font.pixelSize: Design.textSize("caption")
            }
            Item { Layout.fillWidth: true }

            IconButtonStyle {
                id: copyButton
                objectName: "copyNoteButton"
                Layout.alignment: Qt.AlignVCenter
                width: 28
                height: 24
                Layout.preferredWidth: 28
                Layout.preferredHeight: 24
                HelpTag { text: copied.on ? qsTr("Copied") : qsTr("Copy note"); hovered: copyButton.hovered; pressed: copyButton.pressed }
                Accessible.name: qsTr("Copy note")

                SymbolImage {
                    objectName: "copyNoteSymbol"
                    width: 28
                    height: 24
                    symbol: copied.on ? "checkmark" : "doc.on.doc"
                    size: 13
                    color: Design.secondaryForeground
                }

                onClicked: {
                    QuickNotePage.copy(page.notes.text);
                    copied.raise();
                }
            }

            IconButtonStyle {
                id: clearButton
                objectName: "clearNoteButton"
                Layout.alignment: Qt.AlignVCenter
                width: confirmingClear.on ? 84 : 28
                height: 24
                Layout.preferredWidth: width
                Layout.preferredHeight: 24
                clip: true
                HelpTag { text: confirmingClear.on ? qsTr("Click again to clear") : qsTr("Clear note"); hovered: clearButton.hovered; pressed: clearButton.pressed }
                Accessible.name: confirmingClear.on ? qsTr("Confirm clear note") : qsTr("Clear note")

                Behavior on width {
                    NumberAnimation { duration: ControlLooks.chipDuration; easing: ControlLooks.chipEasing }
                }

                Item {
                    width: clearButton.width
                    height: 24

                    SymbolImage {
                        anchors.centerIn: parent
                        visible: !confirmingClear.on
                        symbol: "trash"
                        size: 13
                        color: Design.secondaryForeground
                    }
                    Text {
                        objectName: "confirmClearText"
                        anchors.centerIn: parent
                        visible: confirmingClear.on
                        leftPadding: 8
                        rightPadding: 8
                        text: qsTr("Clear note?")
                        textFormat: Text.PlainText
                        color: Design.standardColor("red")
                        font.pixelSize: Design.textSize("caption")
                        font.weight: Design.semibold(text)
                    }
                }

                onClicked: {
                    if (confirmingClear.on) {
                        confirmingClear.lower();
                        page.notes.text = "";
                    } else {
                        confirmingClear.raise();
                    }
                }
            }
        }
    }
}
