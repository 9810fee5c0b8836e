import QtQuick
import Quillmaren
import QuillmarenTesting
import "information"

// The clipboard page without clips to list: nothing copied yet; a search that matches nothing;
// the last copy failed (the status line); no access to the clipboard.
Column {
    spacing: 2

    TestPanel { id: panel }

    PageStage {
        caption: "nothing copied yet"
        pageHeight: 320
        ClipboardView {
            anchors.fill: parent
            clipboard: ClipboardFixtures.clipboard("empty")
            apps: ClipboardFixtures.apps()
            digitKeys: ClipboardFixtures.digitKeys()
            vm: panel.vm
            session: ClipboardFixtures.session()
        }
    }
    PageStage {
        caption: "a search: \"zebra\" (no matches)"
        pageHeight: 320
        ClipboardView {
            anchors.fill: parent
            clipboard: ClipboardFixtures.clipboard("clips")
            apps: ClipboardFixtures.apps()
            digitKeys: ClipboardFixtures.digitKeys()
            vm: panel.vm
            session: ClipboardFixtures.session("zebra")
        }
    }
    PageStage {
        caption: "the last copy failed: the status line"
        pageHeight: 320
        ClipboardView {
            anchors.fill: parent
            clipboard: ClipboardFixtures.clipboard("failed")
            apps: ClipboardFixtures.apps()
            digitKeys: ClipboardFixtures.digitKeys()
            vm: panel.vm
            session: ClipboardFixtures.session()
        }
    }
    PageStage {
        caption: "no access to the clipboard"
        pageHeight: 320
        ClipboardView {
            anchors.fill: parent
            clipboard: ClipboardFixtures.clipboard("denied")
            apps: ClipboardFixtures.apps()
            digitKeys: ClipboardFixtures.digitKeys()
            vm: panel.vm
            session: ClipboardFixtures.session()
        }
    }
}
