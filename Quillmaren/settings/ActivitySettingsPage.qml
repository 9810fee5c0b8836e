import QtQuick
import Quillmaren

// The Activity page: whether the closed notch shows activity beside it, which kinds, and the
// compact width. The kinds and the compact choice are dimmed, not cleared, while activity is off.
Column {
    id: page

    required property AppServices services
    required property NotchSettingsModel settings

    objectName: "activitySettingsPage"
    spacing: 12

    SettingsSwitch {
        objectName: "showActivity"
        text: qsTr("Show activity beside the closed notch")
        checked: page.services.showNotchActivity
        onFlipped: (on) => page.services.showNotchActivity = on
    }

    Grid {
        objectName: "activityKinds"
        x: 16
        columns: 2
        columnSpacing: 24
        rowSpacing: 10
        enabled: page.services.showNotchActivity

        SettingsSwitch {
            objectName: "showMusic"
            text: qsTr("Playing music")
            checked: page.services.showMusicStatus
            onFlipped: (on) => page.services.showMusicStatus = on
        }
        SettingsSwitch {
            objectName: "showMeetings"
            text: qsTr("Meetings within 15 minutes")
            checked: page.services.showMeetingStatus
            onFlipped: (on) => page.services.showMeetingStatus = on
        }
        SettingsSwitch {
            objectName: "showReminders"
            text: qsTr("Reminders due within 15 minutes")
            checked: page.services.showReminderStatus
            onFlipped: (on) => page.services.showReminderStatus = on
        }
        SettingsSwitch {
            objectName: "showBattery"
            text: qsTr("Low battery (20% or less)")
            checked: page.services.showBatteryStatus
            onFlipped: (on) => page.services.showBatteryStatus = on
        }
    }

    SettingsSwitch {
        objectName: "compactActivity"
        text: qsTr("Compact activity (narrower, covers less of the menu bar)")
        enabled: page.services.showNotchActivity
        checked: page.settings.compactActivity
        onFlipped: (on) => page.settings.compactActivity = on
    }

    Text {
        objectName: "activityFooter"
        width: page.width
        text: qsTr("Running timers always come first, then meetings, reminders, low battery and music. Turn activity off to keep the closed notch hardware-sized so it doesn't cover menu bar icons. Meetings and reminders need Calendar and Reminders access.")
        textFormat: Text.PlainText
        color: Design.secondaryForeground
        font.pixelSize: Design.textSize("caption")
        wrapMode: Text.WordWrap
    }
}
