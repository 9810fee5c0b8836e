import QtQuick
import "notch"

// The calendar and reminders pages in the opened panel, reached through the panel's tools table
// (over the test panel's empty calendar store).
Column {
    width: 900
    spacing: 2

    NotchStage {
        caption: "the calendar page in the panel"
        height: 290
        panel.opened: true
        panel.selected: "calendar"
    }
    NotchStage {
        caption: "the reminders page in the panel"
        height: 290
        panel.opened: true
        panel.selected: "reminders"
    }
}
