import QtQuick
import "notch"

// The quick note, the shortcuts, the teleprompter, the calendar and the reminders pages inside the
// opened panel, over the test services container (its calendar store is empty).
Column {
    width: 900
    spacing: 2

    NotchStage {
        id: note
        caption: "the quick note in the panel"
        height: 250
        panel.opened: true
        panel.selected: "quickNote"
        Component.onCompleted: note.panel.services.notes.text = "Pick up the prints before six.\nAsk Jo about the venue."
    }
    NotchStage {
        caption: "the shortcuts page in the panel, no scripts yet"
        height: 250
        panel.opened: true
        panel.selected: "shortcuts"
    }
    NotchStage {
        id: prompter
        caption: "the teleprompter in the panel, reading"
        height: 250
        panel.opened: true
        panel.selected: "teleprompter"
        Component.onCompleted: {
            prompter.panel.services.teleprompter.script = "Welcome, everyone.\n\nLet us begin with the numbers from the spring.";
            prompter.panel.services.teleprompter.isEditing = false;
        }
    }
    NotchStage {
        caption: "the calendar page in the panel"
        height: 250
        panel.opened: true
        panel.selected: "calendar"
    }
    NotchStage {
        caption: "the reminders page in the panel"
        height: 250
        panel.opened: true
        panel.selected: "reminders"
    }
}
