import QtQuick
import "notch"

// The opened panel: the header with the tool tabs above the selected tool's page; with a notice
// bar and with the pin tip; and the page titles of quick search and settings.
Column {
    width: 900
    spacing: 2

    NotchStage {
        caption: "opened on the clipboard page"
        height: 340
        panel.opened: true
        panel.selected: "clipboard"
    }
    NotchStage {
        caption: "a notice on the timers page, update available"
        height: 270
        panel.opened: true
        panel.selected: "timers"
        panel.notice: "Focus started for Write the quarterly report"
        panel.availableVersion: "2.0"
    }
    NotchStage {
        caption: "pinned, with its tip; large panel"
        height: 330
        panel.opened: true
        panel.pinned: true
        panel.largePanel: true
        panel.selected: "weather"
    }
    NotchStage {
        caption: "quick search"
        height: 290
        panel.opened: true
        panel.contentType: 4
    }
}
