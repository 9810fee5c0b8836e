import QtQuick
import "notch"

// The tools grid: the enabled tools without a tab in the header.
Column {
    width: 900
    spacing: 2

    NotchStage {
        caption: "tools grid, 640 panel (capacity 7)"
        height: 270
        panel.opened: true
        panel.contentType: 3
        panel.selected: "clipboard"
    }
    NotchStage {
        caption: "tools grid, large 760 panel (capacity 9), the eleventh tool selected"
        height: 310
        panel.opened: true
        panel.largePanel: true
        panel.contentType: 3
        panel.selected: "converter"
    }
}
