import QtQuick
import QuillmarenTesting
import "notch"

// The closed notch with each activity item beside it.
Column {
    width: 900
    spacing: 2

    NotchStage { caption: "nothing beside the notch" }
    NotchStage {
        caption: "timer running (focus)"
        panel.timer: TestValues.runningTimer("focus", 1500, 600)
    }
    NotchStage {
        caption: "timer running (break)"
        panel.timer: TestValues.runningTimer("shortBreak", 300, 235)
    }
    NotchStage {
        caption: "meeting in 10 minutes (found by the calendar service)"
        panel.upcomingEvent: ({ title: "Design review", start: new Date(Date.now() + 600000), isAllDay: false })
    }
    NotchStage {
        caption: "a long title: it takes the free middle (no camera housing), cut only beyond it"
        panel.upcomingEvent: ({ title: "Quarterly planning with the finance team and the board", start: new Date(Date.now() + 600000), isAllDay: false })
    }
    NotchStage {
        caption: "a reminder a little too long for its wing"
        panel.dueReminder: ({ title: "Renew the parking permit", dueIn: 300 })
    }
    NotchStage {
        caption: "an all-day event is never the meeting"
        panel.upcomingEvent: ({ title: "Offsite", start: new Date(Date.now() + 600000), isAllDay: true })
    }
    NotchStage {
        caption: "reminder due in 5 minutes (from the reminders service)"
        panel.dueReminder: ({ title: "Call the bank", dueIn: 300 })
    }
    NotchStage { caption: "low battery 5 %"; panel.lowBatteryPercent: 5 }
    NotchStage { caption: "low battery 15 %"; panel.lowBatteryPercent: 15 }
    NotchStage { caption: "plugged in 100 %"; panel.pluggedInPercent: 100 }
    NotchStage {
        caption: "music playing"
        panel.track: ({ title: "Blue in Green", isPlaying: true })
    }
    NotchStage {
        caption: "music playing, with artwork"
        panel.track: ({ title: "Blue in Green", isPlaying: true, artwork: true })
    }
    NotchStage { caption: "popping"; panel.popping: true }
}
