import QtQuick
import "notch"
import "settings"

// The settings page in the opened panel, and each of its pages.
Column {
    width: 900
    spacing: 2

    NotchStage {
        caption: "the opened panel on its settings"
        height: 330
        panel.opened: true
        panel.contentType: 2
    }
    Repeater {
        model: ["General", "Panel", "Activity", "Tools"]
        delegate: SettingsStage {
            required property string modelData
            caption: modelData
            page: modelData
        }
    }
}
