import QtQuick
import Quillmaren

// The clip menu of one clip, behind its row's ellipsis button and as its context menu. The
// entries are read as the menu opens (they depend on the selection and the pins), and an entry
// runs once the menu has closed.
//
//     ClipMenu { id: menu; actions: root.actions; clipId: modelData.id; bounds: root }
//     onClicked: menu.openUnder(menuButton)      // or menu.popup() at the pointer
SettingsMenu {
    id: menu

    required property ClipActions actions
    property string clipId

    property var entries: []

    objectName: "clipMenu"
    onAboutToShow: entries = actions.menuEntries(clipId)

    Repeater {
        model: menu.entries
        delegate: ClipMenuItem {
            onTriggered: {
                const id = menu.clipId;
                const action = modelData.action;
                const actions = menu.actions;
                Qt.callLater(() => actions.triggerMenuEntry(id, action));
            }
        }
    }
}
