import QtQuick
import QtQuick.Templates as T
import Quillmaren

// The key-capture field of a global hot key: it shows the chord, and after a click records the
// next chord pressed (Escape gives up, Backspace clears); a chord another of our hot keys has is
// refused with a word. A chord another program holds shows in orange with a warning. While it records, every key reaches it, the panel's own (Ctrl+K) too.
T.AbstractButton {
    id: field

    required property HotKeys hotKeys
    required property string name
    readonly property alias recorder: recorder
    // The panel window leaves its own keys to a field that records.
    readonly property bool capturesAllKeys: recorder.recording

    // Room on each side of the text: for the warning and the clear button where they show.
    readonly property real sideRoom: warning.visible || clearButton.visible ? 18 : 6
    // Wider than usual where a text needs it (longer languages), so no text is cut.
    implicitWidth: Math.max(120, Math.ceil(recorderText.implicitWidth) + 2 * sideRoom)
    implicitHeight: 20
    hoverEnabled: true
    focusPolicy: Qt.ClickFocus
    Accessible.role: Accessible.Button
    Accessible.name: recorder.text !== "" ? recorder.text : qsTr("Record Shortcut")

    ShortcutRecorder {
        id: recorder
        hotKeys: field.hotKeys
        name: field.name
        window: field.Window.window
    }

    Accessible.onPressAction: clicked()
    onClicked: {
        forceActiveFocus();
        if (recorder.recording)
            recorder.stopRecording();
        else
            recorder.startRecording();
    }
    onActiveFocusChanged: if (!activeFocus) recorder.stopRecording()
    Keys.onPressed: (event) => event.accepted = recorder.keyPressed(event.key, event.modifiers)
    Keys.onReleased: (event) => recorder.modifiersChanged(event.modifiers)

    background: Rectangle {
        radius: 5
        color: recorder.recording ? Qt.rgba(1, 1, 1, 0.16) : (field.hovered ? Design.hoverFill : Qt.rgba(1, 1, 1, 0.11))
        border.width: 1
        border.color: recorder.recording ? Design.accentColor : Qt.rgba(1, 1, 1, 0.08)
    }

    contentItem: Item {
        SymbolImage {
            id: warning
            visible: recorder.heldElsewhere && !recorder.recording
            x: 5
            anchors.verticalCenter: parent.verticalCenter
            symbol: "exclamationmark.triangle"
            size: 9
            color: Design.standardColor("orange")
        }
        Text {
            id: recorderText
            objectName: "recorderText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * field.sideRoom)
            text: recorder.recording ? (recorder.chordInUse ? qsTr("Already in use")
                                        : (recorder.heldText !== "" ? recorder.heldText : qsTr("Press a shortcut")))
                                     : (recorder.text !== "" ? recorder.text : qsTr("Record Shortcut"))
            textFormat: Text.PlainText
            color: recorder.recording || recorder.text === "" ? Design.secondaryForeground
                   : (recorder.heldElsewhere ? Design.standardColor("orange") : Design.primaryForeground)
            font.pixelSize: Design.textSize("subheadline")
            elide: Text.ElideRight
        }
        T.AbstractButton {
            id: clearButton
            objectName: "clearShortcut"
            visible: !recorder.recording && recorder.text !== ""
            anchors.right: parent.right
            anchors.rightMargin: 3
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            focusPolicy: Qt.NoFocus
            hoverEnabled: true
            Accessible.name: qsTr("Clear Shortcut")
            Accessible.onPressAction: clicked()
            onClicked: recorder.clear()
            background: null
            contentItem: SymbolImage {
                symbol: "xmark"
                size: 8
                color: clearButton.hovered ? Design.primaryForeground : Design.secondaryForeground
            }
        }
    }

    HelpTag {
        text: recorder.heldElsewhere ? qsTr("Another program holds this shortcut") : ""
        hovered: field.hovered
        pressed: field.pressed
    }
}
