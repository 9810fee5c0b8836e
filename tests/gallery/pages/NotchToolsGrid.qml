import QtQuick
import "notch"

// The tools grid: the enabled tools without a tab in the header.
Column {
    width: 900
    spacing: 2

    NotchStage {
        caption: "tools grid, 640 panel (capacity 7)"
        height: 270
        panel.status: 1
        panel.contentType: 3
        panel.openedPanelSize: Qt.size(640, 246)
        tools.initialSelection: "clipboard"
    }
    NotchStage {
        caption: "tools grid, large 760 panel (capacity 9), the eleventh tool selected"
        height: 310
        panel.status: 1
        panel.contentType: 3
        panel.openedPanelSize: Qt.size(760, 294)
        tools.initialSelection: "converter"
    }
}
