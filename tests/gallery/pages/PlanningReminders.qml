import QtQuick
import Quillmaren
import QuillmarenTesting
import "planning"

// The reminders page: overdue, today, tomorrow, weekday, dated and undated rows; "All done";
// the permission card after a refusal.
Rectangle {
    width: 672
    height: column.height + 32
    color: "#4a5866"

    Column {
        id: column
        x: 16
        y: 16
        spacing: 12

        PageFrame {
            caption: "Monday 10 March, 09:20"
            CalendarFixture { id: month }
            RemindersView { anchors.fill: parent; reminders: month.reminders; session: month.session }
        }
        PageFrame {
            caption: "the end of the same list: a later date and two without one"
            CalendarFixture { id: later; scrollOffset: 90 }
            RemindersView { anchors.fill: parent; reminders: later.reminders; session: later.session }
        }
        PageFrame {
            caption: "nothing open"
            CalendarFixture { id: empty; scenario: "empty" }
            RemindersView { anchors.fill: parent; reminders: empty.reminders; session: empty.session }
        }
        PageFrame {
            caption: "access turned off"
            CalendarFixture { id: denied; status: 2 }
            RemindersView { anchors.fill: parent; reminders: denied.reminders; session: denied.session }
        }
    }
}
