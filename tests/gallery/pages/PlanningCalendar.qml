import QtQuick
import Quillmaren
import QuillmarenTesting
import "planning"

// The calendar page: a month with events (today the 10th, the 12th selected with three events),
// today selected, and the permission card before access and after a refusal.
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
            caption: "March 2025, today the 10th, the 12th selected (three events)"
            CalendarFixture { id: month; selectedOffset: 2 }
            CalendarView { anchors.fill: parent; calendar: month.calendar; session: month.session }
        }
        PageFrame {
            caption: "the same six weeks in the standard panel's page (608 × 138)"
            pageHeight: 138
            CalendarFixture { id: panelHigh; selectedOffset: 2 }
            CalendarView { anchors.fill: parent; calendar: panelHigh.calendar; session: panelHigh.session }
        }
        PageFrame {
            caption: "today selected"
            CalendarFixture { id: today; selectedOffset: 0 }
            CalendarView { anchors.fill: parent; calendar: today.calendar; session: today.session }
        }
        PageFrame {
            caption: "not asked yet"
            CalendarFixture { id: notAsked; status: 0 }
            CalendarView { anchors.fill: parent; calendar: notAsked.calendar; session: notAsked.session }
        }
        PageFrame {
            caption: "access turned off"
            CalendarFixture { id: denied; status: 2 }
            CalendarView { anchors.fill: parent; calendar: denied.calendar; session: denied.session }
        }
    }
}
