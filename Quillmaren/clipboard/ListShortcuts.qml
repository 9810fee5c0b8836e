import QtQuick
import Quillmaren

// Ctrl+1 to Ctrl+9 for the first nine entries of a list, while the panel has the keyboard (the
// shortcuts act in the panel's window only) and `enabled` holds. `activated` gives the digit; the
// owner ignores a digit past the end of its list.
//
//     ListShortcuts { enabled: root.visible; onActivated: (number) => actions.pasteListed(number) }
Item {
    id: shortcuts

    signal activated(int number)

    visible: false

    Instantiator {
        model: 9
        delegate: Shortcut {
            required property int index
            sequence: "Ctrl+" + (index + 1)
            context: Qt.WindowShortcut
            enabled: shortcuts.enabled
            onActivated: shortcuts.activated(index + 1)
        }
    }
}
