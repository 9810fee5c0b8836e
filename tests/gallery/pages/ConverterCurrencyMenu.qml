import QtQuick
import Quillmaren
import QuillmarenTesting
import "information"

// The converter's currency menu with every currency the service lists: as it opens (within the
// page, "Common" first), and scrolled down to the last currency with the arrow keys.
Column {
    id: root
    spacing: 2
    readonly property bool category: InformationFixtures.setConverterCategory("currency")
    property bool galleryBusy: true

    PageStage {
        caption: "the currency menu, open: as high as the page, scrolling"
        pageHeight: 236
        ConverterView {
            id: opening
            anchors.fill: parent
            currency: InformationFixtures.currency("everyRate")
            session: InformationFixtures.session()
        }
    }
    PageStage {
        caption: "down to the last currency with the arrow keys"
        pageHeight: 236
        ConverterView {
            id: scrolled
            anchors.fill: parent
            currency: InformationFixtures.currency("everyRate")
            session: InformationFixtures.session()
        }
    }

    Timer {
        interval: 50
        running: root.category
        onTriggered: {
            InformationFixtures.named(opening, "fromMenu").openMenu();
            InformationFixtures.named(scrolled, "toMenu").openMenu();
            keys.start();
        }
    }
    // Once open, the highlight goes to the last entry, as the arrow keys take it there.
    Timer {
        id: keys
        interval: 200
        onTriggered: {
            const menu = InformationFixtures.named(InformationFixtures.named(scrolled, "toMenu"), "unitMenu");
            menu.currentIndex = menu.count - 1;
            settled.start();
        }
    }
    Timer {
        id: settled
        interval: 300
        onTriggered: root.galleryBusy = false
    }
}
