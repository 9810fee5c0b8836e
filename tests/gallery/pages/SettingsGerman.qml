// gallery language: de
import QtQuick
import "notch"
import "settings"

// The settings pages and the first run in German: longer words must fit.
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
    SettingsStage {
        caption: "General, files kept for 12 days: the row's title shrinks before it is cut"
        page: "General"
        Component.onCompleted: {
            panel.services.shelf.selectedFileStorageTime = 6;
            panel.services.shelf.customStorageTime = 12;
        }
        // These are the whole program's: the pages rendered after this one get theirs back.
        Component.onDestruction: {
            panel.services.shelf.selectedFileStorageTime = 1;
            panel.services.shelf.customStorageTime = 1;
        }
    }
    NotchStage {
        caption: "first run"
        height: 440
        panel.opened: true
        panel.onboardingShown: true
    }
}
