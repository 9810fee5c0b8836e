import QtQuick
import "notch"

// The menu page, with an update available; the settings page's title.
Column {
    width: 900
    spacing: 2

    NotchStage {
        caption: "menu, update 2.0 available, empty shelf"
        height: 230
        panel.opened: true
        panel.contentType: 1
        panel.availableVersion: "2.0"
    }
    NotchStage {
        caption: "settings"
        height: 300
        panel.opened: true
        panel.contentType: 2
    }
}
