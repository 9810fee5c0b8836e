// gallery language: de
import QtQuick
import QuillmarenTesting
import "notch"

// Quick search in German: the actions' titles, the field's placeholder, the empty state and the
// footer must fit.
Column {
    width: 900
    spacing: 2

    NotchStage {
        id: found
        caption: "quick search for \"t\""
        height: 320
        panel.opened: true
        panel.contentType: 4
        SearchFixture { panel: found.panel; query: "t" }
        Component.onCompleted: found.panel.services.onboarding.dismissTip("search")
    }
    NotchStage {
        id: empty
        caption: "no query, with the tip"
        height: 320
        panel.opened: true
        panel.contentType: 4
        SearchFixture { panel: empty.panel }
    }
    NotchStage {
        id: nothing
        caption: "no matches"
        height: 320
        panel.opened: true
        panel.contentType: 4
        SearchFixture { panel: nothing.panel; query: "zzz" }
        Component.onCompleted: nothing.panel.services.onboarding.dismissTip("search")
    }
}
