import QtQuick
import QtQuick.Templates as T
import Quillmaren

// The dark pop-up menu of the settings pickers and the Tools page's move menus: one line per
// entry, a check mark before the chosen one, disabled entries dimmed.
//
//     SettingsMenu { id: menu; bounds: page; SettingsMenuItem { text: qsTr("Move Up"); onTriggered: ... } }
//     onClicked: menu.openUnder(button)
//
// The panel window is larger than the panel, and only the panel takes the pointer, so a menu
// keeps within `bounds` (an item of the panel): it opens above its button when there is no room
// below, and shifts left rather than out over the panel's edge. A menu longer than the room
// there is cut to it and scrolls: by wheel or drag, and with the arrow keys, which bring the
// entry they reach into view; Return chooses the highlighted entry.
T.Menu {
    id: menu

    property Item bounds: null
    // The arrow keys move the highlight; a pointer resting over the menu takes it back only once
    // it moves (not when the entries scroll under it).
    property bool navigatingByKeys: false

    // Opens below `control`, its right edge on the control's.
    function openUnder(control) {
        keepWithinBounds();
        popup(control, control.width - width, control.height + 2);
    }

    // Opens at the pointer, as a context menu.
    function openAtPointer() {
        keepWithinBounds();
        popup();
    }

    function keepWithinBounds() {
        const window = bounds ? bounds.Window.window : null;
        if (window) {
            const area = bounds.mapToItem(null, 0, 0, bounds.width, bounds.height);
            leftMargin = Math.max(0, area.x);
            topMargin = Math.max(0, area.y);
            rightMargin = Math.max(0, window.width - area.x - area.width);
            bottomMargin = Math.max(0, window.height - area.y - area.height);
        }
    }

    onAboutToShow: navigatingByKeys = false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    padding: 4
    margins: 4
    overlap: 1

    delegate: SettingsMenuItem {}

    contentItem: ListView {
        id: entries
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
        interactive: contentHeight > height + 0.5
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        currentIndex: menu.currentIndex
        highlightMoveDuration: 0
        // The menu moves through its entries (skipping disabled ones); the list only follows.
        keyNavigationEnabled: false

        Keys.onPressed: (event) => {
            menu.navigatingByKeys = true;
            // Return chooses the highlighted entry, as Space does.
            const entry = menu.itemAt(menu.currentIndex);
            if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && entry && entry.enabled
                    && !entry.subMenu) {
                event.accepted = true;
                entry.triggered();
                return;
            }
            event.accepted = false;
        }
        HoverHandler {
            // Where the pointer was on the screen when last seen; entries scrolling under a
            // pointer at rest report the same place.
            property point last
            property bool seen: false
            onPointChanged: {
                const at = point.scenePosition;
                if (seen && (at.x !== last.x || at.y !== last.y))
                    menu.navigatingByKeys = false;
                last = at;
                seen = true;
            }
        }

        // Shows, while the list is longer than its room, how much of it is in view.
        T.ScrollIndicator.vertical: T.ScrollIndicator {
            id: indicator
            objectName: "menuScrollIndicator"
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            implicitHeight: implicitContentHeight + topPadding + bottomPadding
            padding: 1
            active: entries.interactive
            contentItem: Rectangle {
                implicitWidth: 3
                implicitHeight: 3
                radius: 1.5
                color: Design.secondaryForeground
                opacity: indicator.active ? 0.6 : 0
            }
        }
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
