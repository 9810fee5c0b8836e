import QtQuick
import Quillmaren

// The paste buttons of the selection bar: "Paste Together" (Return) and "Paste Each, Tab Between"
// (Alt+Return). The keys act anywhere in the panel while the bar shows, the search field
// included: the field has no Return action of its own, and without a selection the keys are the
// field's again.
//
//     SelectionActions { actions: actions; enabled: bar.visible }
Row {
    id: buttons

    required property ClipActions actions

    spacing: 6

    ChipStyle {
        id: together
        objectName: "pasteTogetherButton"
        text: qsTr("Paste Together")
        textSize: Design.textSize("caption")
        onClicked: buttons.actions.pasteTogether()
        HelpTag { text: qsTr("Return"); hovered: together.hovered; pressed: together.pressed }
    }
    ChipStyle {
        id: each
        objectName: "pasteEachButton"
        text: qsTr("Paste Each, Tab Between")
        textSize: Design.textSize("caption")
        onClicked: buttons.actions.pasteEach()
        HelpTag { text: qsTr("Alt+Return"); hovered: each.hovered; pressed: each.pressed }
    }

    Shortcut {
        sequences: ["Return", "Enter"]
        context: Qt.WindowShortcut
        enabled: buttons.enabled && buttons.visible
        onActivated: buttons.actions.pasteTogether()
    }
    Shortcut {
        sequences: ["Alt+Return", "Alt+Enter"]
        context: Qt.WindowShortcut
        enabled: buttons.enabled && buttons.visible
        onActivated: buttons.actions.pasteEach()
    }
}
