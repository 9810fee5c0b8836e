// gallery language: ja
import QtQuick
import "notch"
import "settings"

// The settings pages and the first run in Japanese.
Column {
    width: 900
    spacing: 2

    Repeater {
        model: ["General", "Panel", "Activity", "Tools"]
        delegate: SettingsStage {
            required property string modelData
            caption: modelData
            page: modelData
        }
    }
    NotchStage {
        caption: "first run"
        height: 440
        panel.opened: true
        panel.onboardingShown: true
    }
}
