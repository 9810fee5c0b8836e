import QtQuick
import "notch"

// The shelf tool's page inside the real panel (the process's own shelf, empty here).
Column {
    width: 900
    spacing: 2

    NotchStage {
        caption: "opened on the shelf page"
        height: 300
        panel.opened: true
        panel.selected: "shelf"
    }
}
