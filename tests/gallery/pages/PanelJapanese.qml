// gallery language: ja
import QtQuick
import "notch"

// The opened panel, its menu and the tools grid in Japanese: wide characters must fit.
Column {
    width: 900
    spacing: 2

    NotchStage {
        caption: "opened, pinned with its tip, a notice"
        height: 330
        panel.opened: true
        panel.pinned: true
        panel.selected: "timers"
    }
    NotchStage {
        caption: "menu, update available"
        height: 230
        panel.opened: true
        panel.contentType: 1
        panel.availableVersion: "2.0"
    }
    NotchStage {
        caption: "tools grid"
        height: 270
        panel.opened: true
        panel.contentType: 3
    }
    NotchStage {
        caption: "closed with low battery"
        panel.lowBatteryPercent: 5
    }
}
