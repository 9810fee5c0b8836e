import QtQuick
import Quillmaren
import QuillmarenTesting
import "information"

// The converter page in the length category.
Item {
    width: stage.width
    height: stage.height
    PageStage {
        id: stage
        caption: "length"
        pageHeight: 212
        Loader {
            anchors.fill: parent
            active: InformationFixtures.setConverterCategory("length")
            sourceComponent: ConverterView { currency: InformationFixtures.currency("rates"); session: InformationFixtures.session() }
        }
    }
}
