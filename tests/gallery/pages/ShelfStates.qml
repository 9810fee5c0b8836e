import QtQuick
import "shelf"

// The shelf page while files are imported, with the undo line, and emptied with the undo line.
Column {
    width: 640
    spacing: 6

    ShelfStage {
        caption: "importing into an empty shelf (the glow pulses)"
        shelf.loading: 1
    }
    ShelfStage {
        caption: "one of three removed: the undo line"
        shelf.files: ["png:Beach at dusk.png:#1F6F8B", "pdf:Invoice 2026-03.pdf", "text:todo.txt"]
        shelf.removed: 1
    }
    ShelfStage {
        caption: "the last tile removed: the hint and the undo line together"
        shelf.files: ["text:todo.txt", "folder:Project Files"]
        shelf.removed: 2
    }
}
