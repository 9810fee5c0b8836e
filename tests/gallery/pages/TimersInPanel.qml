import QtQuick
import "notch"

// The timers page inside the opened panel, where only the panel is drawn: the focus length list
// and the sound list open, each inside the page (the focus list, too long to open below or above
// its picker there, over the picker).
Column {
    id: root
    width: 900
    spacing: 2
    property bool galleryBusy: true

    function find(item, name) {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    NotchStage {
        id: focusStage
        caption: "the focus picker open"
        height: 250
        panel.opened: true
        panel.selected: "timers"
    }
    NotchStage {
        id: soundStage
        caption: "the sound picker open"
        height: 250
        panel.opened: true
        panel.selected: "timers"
    }

    // Once the pages are built, their pickers open.
    Timer {
        id: opening
        interval: 50
        repeat: true
        running: true
        onTriggered: {
            const focus = root.find(focusStage.view, "focusPicker");
            const sound = root.find(soundStage.view, "soundPicker");
            if (!focus || !sound)
                return;
            stop();
            focus.clicked();
            sound.clicked();
            settled.start();
        }
    }
    Timer {
        id: settled
        interval: 300
        onTriggered: root.galleryBusy = false
    }
}
