import QtQuick
import Quillmaren
import QuillmarenTesting
import "information"

// The clipboard page: every kind of clip (a text with the icon of the editor it came from, a
// pinned link, an image with its thumbnail and recognised text, a file, a secret, three files);
// two clips selected; the undo bar after clearing the unpinned clips; capture paused.
Column {
    spacing: 2

    TestPanel { id: panel }

    PageStage {
        caption: "text, link (pinned), image with thumbnail, file, secret, three files"
        pageHeight: 320
        ClipboardView {
            anchors.fill: parent
            clipboard: ClipboardFixtures.clipboard("clips")
            apps: ClipboardFixtures.apps()
            digitKeys: ClipboardFixtures.digitKeys()
            vm: panel.vm
            session: ClipboardFixtures.session()
        }
    }
    PageStage {
        caption: "a selection of two"
        pageHeight: 320
        ClipboardView {
            id: selecting
            anchors.fill: parent
            clipboard: ClipboardFixtures.clipboard("clips")
            apps: ClipboardFixtures.apps()
            digitKeys: ClipboardFixtures.digitKeys()
            vm: panel.vm
            session: ClipboardFixtures.session()
            Component.onCompleted: {
                for (const id of ClipboardFixtures.firstIDs(selecting.clipboard, 2))
                    selecting.actions.toggleSelection(id);
            }
        }
    }
    PageStage {
        caption: "the unpinned clips cleared: the undo bar"
        pageHeight: 320
        ClipboardView {
            anchors.fill: parent
            clipboard: ClipboardFixtures.clipboard("deleted")
            apps: ClipboardFixtures.apps()
            digitKeys: ClipboardFixtures.digitKeys()
            vm: panel.vm
            session: ClipboardFixtures.session()
        }
    }
    PageStage {
        caption: "capture paused"
        pageHeight: 320
        ClipboardView {
            anchors.fill: parent
            clipboard: ClipboardFixtures.clipboard("paused")
            apps: ClipboardFixtures.apps()
            digitKeys: ClipboardFixtures.digitKeys()
            vm: panel.vm
            session: ClipboardFixtures.session()
        }
    }
}
