import QtQuick
import Quillmaren
import QuillmarenTesting
import "shelf"

// The shelf page while files are imported, with the undo line, emptied with the undo line, and
// after its stored list could not be read.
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
    Column {
        spacing: 4
        TestSetAsideShelf { id: setAside }
        TestPanel { id: setAsidePanel; selected: "shelf"; opened: true }
        Text {
            text: "the stored shelf could not be read: the notice names the copy kept"
            color: Design.secondaryForeground
            font.pixelSize: 11
            x: 16
        }
        Rectangle {
            width: 640
            height: 190
            color: "black"
            TrayView {
                x: 16
                y: 10
                width: 608
                height: 170
                vm: setAsidePanel.vm
                tvm: setAside.shelf
                actions: setAside.actions
            }
        }
    }
}
