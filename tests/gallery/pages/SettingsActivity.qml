import QtQuick
import "settings"

// The Activity settings page with activity on (meetings too, compact), and off (its choices dimmed
// but kept).
Column {
    width: 640
    spacing: 2

    SettingsStage {
        caption: "activity on, with meetings and the compact wings"
        page: "Activity"
        Component.onCompleted: {
            panel.services.showMeetingStatus = true;
            view.settings.compactActivity = true;
        }
        Component.onDestruction: view.settings.compactActivity = false
    }
    SettingsStage {
        caption: "activity off"
        page: "Activity"
        Component.onCompleted: panel.services.showNotchActivity = false
    }
}
