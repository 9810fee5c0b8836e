// gallery language: fr
import QtQuick
import Quillmaren
import QuillmarenTesting
import "planning"

// The calendar page in French, in the months with the longest names: the month's name and year
// show whole beside the navigation, whose "Aujourd’hui" gives way.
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
            caption: "septembre 2025"
            CalendarFixture { id: september; locale: "fr_FR"; Component.onCompleted: calendar.shiftMonth(6) }
            CalendarView { anchors.fill: parent; calendar: september.calendar; session: september.session }
        }
        PageFrame {
            caption: "décembre 2025"
            CalendarFixture { id: december; locale: "fr_FR"; Component.onCompleted: calendar.shiftMonth(9) }
            CalendarView { anchors.fill: parent; calendar: december.calendar; session: december.session }
        }
    }
}
