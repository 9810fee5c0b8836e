import QtQuick
import Quillmaren
import QuillmarenTesting
import "planning"

// The clip menu: of a text clip that is pinned and selected, and of a file clip.
Rectangle {
    width: row.implicitWidth + 40
    height: row.implicitHeight + 40
    color: "#15171a"

    GalleryClipboard {
        id: fixture
        clips: ["Meeting notes: move the demo up front", "file:/home/al/Documents/Invoice 42.pdf"]
    }
    ClipActions {
        id: clipActions
        clipboard: fixture.service
    }

    Row {
        id: row
        x: 20
        y: 20
        spacing: 20

        Repeater {
            model: [
                { caption: "a text clip, pinned and selected", index: 0 },
                { caption: "a file clip: no plain text, no snippet", index: 1 }
            ]
            delegate: PageFrame {
                id: frame
                required property var modelData
                caption: modelData.caption
                pageWidth: 300
                pageHeight: 250

                Item {
                    id: area
                    anchors.fill: parent
                    IconButtonStyle {
                        id: button
                        x: 60
                        width: 24
                        height: 24
                        SymbolImage { symbol: "ellipsis"; size: 14; color: Design.secondaryForeground }
                    }
                    ClipMenu {
                        id: menu
                        actions: clipActions
                        bounds: area
                    }
                    Timer {
                        interval: 50
                        running: true
                        onTriggered: {
                            const ids = fixture.clipIDs;
                            menu.clipId = ids[frame.modelData.index];
                            if (frame.modelData.index === 0) {
                                clipActions.toggleSelection(menu.clipId);
                                fixture.service.togglePin(menu.clipId);
                            }
                            menu.openUnder(button);
                        }
                    }
                }
            }
        }
    }
}
