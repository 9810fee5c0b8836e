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
        panel.status: 1
        panel.openedPanelSize: Qt.size(640, 320)
        panel.canExpand: true
        tools.initialSelection: "clipboard"
    }
    NotchStage {
        caption: "a notice on the timers page, update available"
        height: 270
        panel.status: 1
        panel.openedPanelSize: Qt.size(640, 246)
        panel.visibleNotice: "Focus started for Write the quarterly report"
        availableVersion: "2.0"
        tools.initialSelection: "timers"
    }
    NotchStage {
        caption: "pinned, with its tip; large panel"
        height: 330
        panel.status: 1
        panel.isPinned: true
        panel.openedPanelSize: Qt.size(760, 310)
        panel.currentTip: ({ id: "pin", symbol: "pin.fill", text: "This panel stays open while you work elsewhere. Click the header pin again to unpin." })
        tools.initialSelection: "weather"
    }
    NotchStage {
        caption: "quick search"
        height: 280
        panel.status: 1
        panel.contentType: 4
        panel.openedPanelSize: Qt.size(640, 250)
    }
}
