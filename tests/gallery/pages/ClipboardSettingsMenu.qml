import QtQuick
import Quillmaren
import QuillmarenTesting
import "planning"

// The clipboard settings menu with its "Excluded Apps" submenu open: "a.app" (shown "Zulu") comes
// before "b.app" (shown "Alpha"); capture paused, clips kept for 7 days.
Rectangle {
    width: frame.implicitWidth + 40
    height: frame.implicitHeight + 40
    color: "#15171a"
    property bool galleryBusy: true

    GalleryClipboard {
        id: fixture
        excluded: ["b.app", "a.app", "org.example.gone"]
        appNames: ["a.app=Zulu", "b.app=Alpha"]
        retentionDays: 7
        Component.onCompleted: service.capturePaused = true
    }
    ClipActions {
        id: clipActions
        clipboard: fixture.service
    }

    PageFrame {
        id: frame
        x: 20
        y: 20
        caption: "settings menu, Excluded Apps open"
        pageWidth: 860
        pageHeight: 300

        Item {
            id: area
            anchors.fill: parent

            IconButtonStyle {
                id: button
                x: 420
                width: 24
                height: 24
                SymbolImage { symbol: "ellipsis"; size: 14; color: Design.secondaryForeground }
            }
            ClipboardSettingsMenu {
                id: menu
                clipboard: fixture.service
                actions: clipActions
                bounds: area
            }
            Timer {
                id: openMenu
                interval: 50
                running: true
                onTriggered: {
                    menu.openUnder(button);
                    openSubmenu.start();
                }
            }
            Timer {
                id: openSubmenu
                interval: 150
                onTriggered: {
                    for (let i = 0; i < menu.count; ++i) {
                        const entry = menu.itemAt(i);
                        if (entry && entry.subMenu && entry.subMenu.objectName === "excludedAppsMenu") {
                            menu.currentIndex = i;
                            entry.triggered();
                        }
                    }
                    done.start();
                }
            }
            Timer {
                id: done
                interval: 300
                onTriggered: galleryBusy = false
            }
        }
    }
}
