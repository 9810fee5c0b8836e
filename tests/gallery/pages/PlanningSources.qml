import QtQuick
import Quillmaren
import QuillmarenTesting
import "planning"

// The list of calendar places behind "Open Calendars Settings".
Rectangle {
    width: 672
    height: column.height + 32
    color: "#4a5866"

    Column {
        id: column
        x: 16
        y: 16
        PageFrame {
            caption: "calendar places"
            CalendarFixture { id: fixture; status: 2 }
            CalendarSourcesView { anchors.fill: parent; sources: fixture.calendar.sources }
        }
    }
}
