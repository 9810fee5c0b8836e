import QtQuick
import Quillmaren

// A column of SettingsRows (nothing else) with a divider between each two of them: none before the first row or
// after the last. Its owner gives it the full width and aligns it to the top, so two sections
// side by side start at the same height.
//
//     SettingsSection { width: parent.width; SettingsRow { ... } SettingsRow { ... } }
Column {
    id: section

    spacing: 0
    onChildrenChanged: placeDividers()
    Component.onCompleted: placeDividers()

    function placeDividers() {
        for (let i = 0; i < children.length; ++i) {
            const row = children[i];
            row.width = Qt.binding(() => section.width);
            row.showsDivider = i > 0;
        }
    }
}
