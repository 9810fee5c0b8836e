import QtQuick
import QuillmarenTesting
import "notch"

// Quick search in the opened panel: with no query (every tool and action), with queries that
// find tools, the timer actions and applications (fixture desktop entries, one without an icon
// of its own), with the third row selected, and with a query that finds nothing. The first
// shows the page's tip; the others have it dismissed.
Column {
    width: 900
    spacing: 2

    NotchStage {
        id: empty
        caption: "quick search, no query"
        height: 320
        panel.opened: true
        panel.contentType: 4
        SearchFixture { panel: empty.panel }
    }
    NotchStage {
        id: found
        caption: "quick search for \"tim\" in the large panel: a tool, the timer actions and applications"
        height: 370
        panel.opened: true
        panel.largePanel: true
        panel.contentType: 4
        SearchFixture { panel: found.panel; query: "tim" }
        Component.onCompleted: found.panel.services.onboarding.dismissTip("search")
    }
    NotchStage {
        id: board
        caption: "quick search for \"board\": a tool and an application with its icon"
        height: 320
        panel.opened: true
        panel.contentType: 4
        SearchFixture { panel: board.panel; query: "board" }
        Component.onCompleted: board.panel.services.onboarding.dismissTip("search")
    }
    NotchStage {
        id: selected
        caption: "quick search for \"a\", the third row selected with the arrow keys"
        height: 320
        panel.opened: true
        panel.contentType: 4
        SearchFixture {
            panel: selected.panel
            query: "a"
            Component.onCompleted: selected.panel.services.searchSession.selectedID = "calendar"
        }
        Component.onCompleted: selected.panel.services.onboarding.dismissTip("search")
    }
    NotchStage {
        id: nothing
        caption: "quick search for \"zzz\": no matches"
        height: 320
        panel.opened: true
        panel.contentType: 4
        SearchFixture { panel: nothing.panel; query: "zzz" }
        Component.onCompleted: nothing.panel.services.onboarding.dismissTip("search")
    }
}
