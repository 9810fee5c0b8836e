import QtQuick
import Quillmaren
import QuillmarenTesting

// One shelf page on the panel's black with a caption: a shelf of its own, an opened panel.
Column {
    id: stage

    property string caption
    property alias shelf: testShelf
    property alias panel: testPanel
    // "tray" for the shelf page alone, "row" for the share tile and the shelf together.
    property string kind: "tray"
    property bool shareTargeting: false

    width: 640
    spacing: 4

    TestShelf { id: testShelf }
    TestPanel { id: testPanel; selected: "shelf"; opened: true }

    Text {
        text: stage.caption
        color: Design.secondaryForeground
        font.pixelSize: 11
        x: 16
    }
    Rectangle {
        width: 640
        height: 190
        color: "black"
        Loader {
            x: 16
            y: 10
            width: 608
            height: 170
            sourceComponent: stage.kind === "row" ? row : tray
        }
    }

    Component {
        id: tray
        TrayView { vm: testPanel.vm; tvm: testShelf.shelf; actions: testShelf.actions }
    }
    Component {
        id: row
        ShelfView {
            vm: testPanel.vm
            shelf: testShelf.shelf
            actions: testShelf.actions
            Component.onCompleted: {
                const share = findShare(this);
                if (share)
                    share.targeting = stage.shareTargeting;
            }
            function findShare(item) {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i];
                    if (child.objectName === "shareView")
                        return child;
                    const found = findShare(child);
                    if (found)
                        return found;
                }
                return null;
            }
        }
    }
}
