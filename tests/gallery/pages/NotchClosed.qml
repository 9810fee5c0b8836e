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
        timer: TestValues.runningTimer("focus", 1500, 600)
    }
    NotchStage {
        caption: "timer running (break)"
        timer: TestValues.runningTimer("shortBreak", 300, 235)
    }
    NotchStage {
        caption: "meeting in 10 minutes"
        upcomingEvent: ({ title: "Design review", start: new Date(Date.now() + 600000), isAllDay: false })
    }
    NotchStage {
        caption: "all-day meeting"
        upcomingEvent: ({ title: "Offsite", start: new Date(Date.now() + 600000), isAllDay: true })
    }
    NotchStage {
        caption: "reminder due"
        dueReminder: ({ title: "Call the bank", due: new Date(Date.now() + 300000) })
    }
    NotchStage { caption: "low battery 5 %"; lowBatteryPercent: 5 }
    NotchStage { caption: "low battery 15 %"; lowBatteryPercent: 15 }
    NotchStage { caption: "plugged in 100 %"; pluggedInPercent: 100 }
    NotchStage {
        caption: "music playing"
        track: ({ title: "Blue in Green", isPlaying: true })
    }
    NotchStage { caption: "popping"; panel.status: 2 }
}
