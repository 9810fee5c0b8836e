import QtQuick
import QuillmarenTesting
import "notch"

// The closed panel with the meeting and the reminder badge, fed by the real calendar service and
// the real services container.
Column {
    width: 900
    spacing: 2

    CalendarFixture { id: meeting; scenario: "meetingSoon" }
    CalendarFixture { id: reminder; scenario: "reminderSoon" }

    NotchStage {
        caption: "meeting in 10 minutes (calendar service)"
        upcomingEvent: meeting.calendar.upcomingEvent
    }
    NotchStage {
        caption: "reminder due in 5 minutes (services container)"
        dueReminder: reminder.services.dueReminder
    }
}
