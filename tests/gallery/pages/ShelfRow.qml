import QtQuick
import "shelf"

// The shelf tool's row: the nearby-devices tile beside the shelf, at rest and with a drag over it.
Column {
    width: 640
    spacing: 6

    ShelfStage {
        caption: "share tile at rest"
        kind: "row"
        shelf.files: ["png:Beach at dusk.png:#1F6F8B", "pdf:Invoice 2026-03.pdf"]
    }
    ShelfStage {
        caption: "share tile with a drag over it"
        kind: "row"
        shareTargeting: true
        shelf.retention: "1 Day"
    }
}
