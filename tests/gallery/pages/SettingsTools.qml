import QtQuick
import "settings"
import "settings/Find.js" as Find

// The Tools settings page: at rest (one tool off), mid-drag with the marker in the gap the
// dragged tool would land in, and with a row's move menu open.
Column {
    width: 640
    spacing: 2

    SettingsStage {
        caption: "at rest; Clipboard and Stocks are off"
        page: "Tools"
        panel.disabled: ["clipboard", "stocks"]
    }
    SettingsStage {
        id: dragging
        caption: "dragging To-Dos between Clipboard and Now Playing"
        page: "Tools"
        Component.onCompleted: view.toolOrder.dragToolAt("todos", 70)
    }
    SettingsStage {
        id: menu
        caption: "the move menu of the first row (it cannot go further up)"
        page: "Tools"
        Timer {
            interval: 50
            running: true
            onTriggered: Find.item(menu.view, "moveMenuButton_shelf").clicked()
        }
    }
}
