import QtQuick
import QtQuick.Templates as T
import Quillmaren

// The dark pop-up menu of the settings pickers and the Tools page's move menus: one line per
// entry, a check mark before the chosen one, disabled entries dimmed.
//
//     SettingsMenu { id: menu; SettingsMenuItem { text: qsTr("Move Up"); onTriggered: ... } }
T.Menu {
    id: menu

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    padding: 4
    margins: 4
    overlap: 1

    delegate: SettingsMenuItem {}

    contentItem: ListView {
        implicitHeight: contentHeight
        implicitWidth: {
            let widest = 0;
            for (let i = 0; i < count; ++i) {
                const entry = menu.itemAt(i);
                if (entry)
                    widest = Math.max(widest, entry.implicitWidth);
            }
            return widest;
        }
        model: menu.contentModel
        interactive: Window.window ? contentHeight + menu.topPadding + menu.bottomPadding > Window.window.height : false
        clip: true
        currentIndex: menu.currentIndex
    }

    background: Rectangle {
        implicitWidth: 120
        radius: 8
        color: "#242428"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.14)
    }

    // It fades in, and goes at once: a menu on its way out takes no more clicks.
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 90 }
    }
}
