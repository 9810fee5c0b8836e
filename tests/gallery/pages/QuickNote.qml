import QtQuick
import Quillmaren
import QuillmarenTesting
import "planning"

// The quick note: empty, empty after the stored note could not be read, too large to be saved,
// with a note and its counts, and with the clear button armed.
Rectangle {
    width: column.implicitWidth + 40
    height: column.implicitHeight + 40
    color: "#15171a"

    PlanningFixture { id: fixture }

    Column {
        id: column
        x: 20
        y: 20
        spacing: 16

        PageFrame {
            caption: "empty: placeholder, footer dimmed"
            QuickNoteView {
                anchors.fill: parent
                notes: TestNotesService { text: "" }
            }
        }
        PageFrame {
            caption: "the stored note could not be read: the notice names the copy kept"
            QuickNoteView {
                anchors.fill: parent
                notes: fixture.makeNotes(true)
            }
        }
        PageFrame {
            caption: "a note over its cap (1 kB here) is not saved: the page says so"
            QuickNoteView {
                anchors.fill: parent
                notes: {
                    const notes = fixture.makeNotes(false, 1024);
                    notes.text = "Minutes of the planning meeting, pasted from the shared document.\n\n"
                        + "Agenda, decisions and open questions for the spring release, item by item. ".repeat(15);
                    fixture.advanceService(notes, 0.6);
                    return notes;
                }
            }
        }
        PageFrame {
            caption: "a note with its counts"
            QuickNoteView {
                anchors.fill: parent
                notes: TestNotesService {
                    text: "Call the printer about the proofs.\nBuy oat milk, coffee beans and a birthday card for Lea.\n\nIdeas: a shorter intro for the talk; move the demo up front."
                }
            }
        }
        PageFrame {
            caption: "clear armed: the second click clears"
            QuickNoteView {
                id: arming
                anchors.fill: parent
                notes: TestNotesService { text: "Draft reply to Sam: yes to Thursday, 3 pm works." }
                Component.onCompleted: arming.confirmingClear.raise()
            }
        }
    }
}
