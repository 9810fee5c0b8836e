import QtQuick
import Quillmaren
import QuillmarenTesting
import "planning"

// The shortcuts page: six scripts with one running, a failed run with a search, no scripts yet,
// and a listing that failed.
Rectangle {
    id: root
    width: column.implicitWidth + 40
    height: column.implicitHeight + 40
    color: "#15171a"

    readonly property var six: ["Backup Photos", "Clean Downloads", "Deploy Site", "Morning Routine",
                                "Resize Screenshots", "Sync Notes"]

    Column {
        id: column
        x: 20
        y: 20
        spacing: 16

        PageFrame {
            caption: "six scripts, one running"
            ShortcutsView {
                anchors.fill: parent
                session: TestToolSession {}
                shortcuts: TestShortcutsService { Component.onCompleted: show(root.six, ["Deploy Site"]) }
            }
        }
        PageFrame {
            caption: "a run that failed, while searching"
            ShortcutsView {
                anchors.fill: parent
                session: TestToolSession { query: "s" }
                shortcuts: TestShortcutsService {
                    Component.onCompleted: {
                        show(root.six);
                        failRun("Backup Photos");
                    }
                }
            }
        }
        PageFrame {
            caption: "no scripts yet"
            ShortcutsView {
                anchors.fill: parent
                session: TestToolSession {}
                shortcuts: TestShortcutsService { Component.onCompleted: show([]) }
            }
        }
        PageFrame {
            caption: "the listing failed"
            ShortcutsView {
                anchors.fill: parent
                session: TestToolSession {}
                shortcuts: TestShortcutsService { Component.onCompleted: failListing() }
            }
        }
    }
}
