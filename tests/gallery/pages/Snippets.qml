import QtQuick
import Quillmaren
import QuillmarenTesting
import "planning"

// The snippets page: empty, with twelve snippets (one just copied, the tenth on without a
// shortcut), with the editor card open on a snippet, with a new snippet's card over the list, and
// with names and texts in right-to-left scripts.
Rectangle {
    width: column.implicitWidth + 40
    height: column.implicitHeight + 40
    color: "#15171a"


    GalleryClipboard { id: none }
    GalleryClipboard { id: many; sampleSnippets: 12 }
    GalleryClipboard { id: few; sampleSnippets: 4 }
    GalleryClipboard { id: two; sampleSnippets: 2 }
    GalleryClipboard {
        id: rightToLeft
        snippets: ["Greeting|שלום עולם 👨‍👩‍👧 é", "ברכה|مرحبا\\nبالعالم", "Address|רחוב הרצל 12\\nתל אביב", "Thanks|Thank you!"]
    }

    Column {
        id: column
        x: 20
        y: 20
        spacing: 16

        PageFrame {
            caption: "no snippets yet"
            SnippetsView {
                anchors.fill: parent
                clipboard: none.service
                digitKeys: none.digitKeys
            }
        }
        PageFrame {
            caption: "twelve snippets; the second just copied; rows 10-12 without a shortcut"
            pageHeight: 640
            SnippetsView {
                id: listed
                anchors.fill: parent
                clipboard: many.service
                digitKeys: many.digitKeys
                Component.onCompleted: listed.page.handleClick(listed.page.rows[1].id)
            }
        }
        PageFrame {
            caption: "editing \"Address\" (a search hides nothing)"
            pageHeight: 260
            SnippetsView {
                id: editing
                anchors.fill: parent
                clipboard: few.service
                digitKeys: few.digitKeys
                Component.onCompleted: editing.page.editor.startEditing(editing.page.rows[1].id)
            }
        }
        PageFrame {
            caption: "a new snippet over the list: its card in view, whole"
            pageHeight: 260
            SnippetsView {
                id: creating
                anchors.fill: parent
                clipboard: two.service
                digitKeys: two.digitKeys
                Component.onCompleted: creating.page.editor.startEditing("")
            }
        }
        PageFrame {
            caption: "right-to-left names and previews: at the leading edge, next to the icon"
            pageHeight: 340
            SnippetsView {
                anchors.fill: parent
                clipboard: rightToLeft.service
                digitKeys: rightToLeft.digitKeys
            }
        }
    }
}
