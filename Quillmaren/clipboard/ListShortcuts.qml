import QtQuick
import Quillmaren

// Ctrl+1 to Ctrl+9 for the first nine entries of a list, while the panel has the keyboard (the
// shortcuts act in the panel's window only) and `enabled` holds. Each also answers to Ctrl with
// the digit's key unshifted where that types another symbol (Ctrl+& for 1 on a French keyboard),
// as `digitKeys` says. `activated` gives the digit; the owner ignores a digit past the end of its
// list.
//
//     ListShortcuts { digitKeys: root.digitKeys; enabled: root.visible; onActivated: (number) => actions.pasteListed(number) }
Item {
    id: shortcuts

    required property DigitKeys digitKeys

    signal activated(int number)

    visible: false

    Instantiator {
        model: 9
        delegate: Shortcut {
            required property int index
            sequences: shortcuts.digitKeys.shortcuts[index]
            context: Qt.WindowShortcut
            enabled: shortcuts.enabled
            onActivated: shortcuts.activated(index + 1)
        }
    }
}
