import QtQuick
import Quillmaren

// The Activity page: whether the closed notch shows activity beside it, which kinds, and the
// compact width. The kinds and the compact choice are dimmed, not cleared, while activity is off.
// The kinds stand in two columns where their labels fit side by side and in one otherwise (long
// translations in a wide font); a label wider than the page is shortened, its switch stays in
// view, and the page scrolls when the footer runs past its bottom.
SettingsScroll {
    id: page

    required property AppServices services
    required property NotchSettingsModel settings

    objectName: "activitySettingsPage"
    contentHeight: content.height

    Column {
        id: content
        width: page.width - 10 // the scroll bar's room
        spacing: 12

        SettingsSwitch {
            objectName: "showActivity"
            width: Math.min(implicitWidth, content.width)
            text: qsTr("Show activity beside the closed notch")
            checked: page.services.showNotchActivity
            onFlipped: (on) => page.services.showNotchActivity = on
        }

        Grid {
            id: kinds
            objectName: "activityKinds"
            readonly property real room: content.width - x
            x: 16
            columns: Math.max(music.implicitWidth, reminders.implicitWidth) + columnSpacing
                     + Math.max(meetings.implicitWidth, battery.implicitWidth) <= room ? 2 : 1
            columnSpacing: 24
            rowSpacing: 10
            enabled: page.services.showNotchActivity

            SettingsSwitch {
                id: music
                objectName: "showMusic"
                width: Math.min(implicitWidth, kinds.room)
                text: qsTr("Playing music")
                checked: page.services.showMusicStatus
                onFlipped: (on) => page.services.showMusicStatus = on
            }
            SettingsSwitch {
                id: meetings
                objectName: "showMeetings"
                width: Math.min(implicitWidth, kinds.room)
                text: qsTr("Meetings within 15 minutes")
                checked: page.services.showMeetingStatus
                onFlipped: (on) => page.services.showMeetingStatus = on
            }
            SettingsSwitch {
                id: reminders
                objectName: "showReminders"
                width: Math.min(implicitWidth, kinds.room)
                text: qsTr("Reminders due within 15 minutes")
                checked: page.services.showReminderStatus
                onFlipped: (on) => page.services.showReminderStatus = on
            }
            SettingsSwitch {
                id: battery
                objectName: "showBattery"
                width: Math.min(implicitWidth, kinds.room)
                text: qsTr("Low battery (20% or less)")
                checked: page.services.showBatteryStatus
                onFlipped: (on) => page.services.showBatteryStatus = on
            }
        }

        SettingsSwitch {
            objectName: "compactActivity"
            width: Math.min(implicitWidth, content.width)
            text: qsTr("Compact activity (narrower, covers less of the menu bar)")
            enabled: page.services.showNotchActivity
            checked: page.settings.compactActivity
            onFlipped: (on) => page.settings.compactActivity = on
        }

        Text {
            objectName: "activityFooter"
            width: content.width
            text: qsTr("Running timers always come first, then meetings, reminders, low battery and music. Turn activity off to keep the closed notch hardware-sized so it doesn't cover menu bar icons. Meetings and reminders need Calendar and Reminders access.")
            textFormat: Text.PlainText
            color: Design.secondaryForeground
            font.pixelSize: Design.textSize("caption")
            wrapMode: Text.WordWrap
        }
    }
}
