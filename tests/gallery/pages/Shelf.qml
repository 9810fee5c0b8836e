import QtQuick
import "shelf"

// The shelf page: empty (kept a week; custom retention), with five files of every kind, and with
// Alt held (every tile shows its red remove button).
Column {
    width: 640
    spacing: 6

    ShelfStage {
        caption: "empty, kept for a week"
        shelf.retention: "1 Week"
    }
    ShelfStage {
        caption: "empty, custom retention 3 weeks"
        shelf.retention: "custom:3:Weeks"
    }
    ShelfStage {
        caption: "five items: two pictures, a PDF, a text file with a long name, a folder"
        shelf.files: ["png:Beach at dusk.png:#1F6F8B", "pdf:Invoice 2026-03.pdf", "folder:Project Files",
                      "text:Meeting notes from the quarterly planning session.txt", "png:cat.png:#C0504D"]
    }
    ShelfStage {
        caption: "Alt held: every tile offers its remove button, in red"
        panel.optionHeld: true
        shelf.files: ["png:Beach at dusk.png:#1F6F8B", "text:todo.txt", "folder:Project Files"]
    }
}
