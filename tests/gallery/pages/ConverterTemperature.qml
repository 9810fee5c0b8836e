import QtQuick
import Quillmaren
import QuillmarenTesting
import "information"

// The converter page in the temperature category.
Item {
    width: stage.width
    height: stage.height
    PageStage {
        id: stage
        caption: "temperature"
        pageHeight: 212
        Loader {
            anchors.fill: parent
            active: InformationFixtures.setConverterCategory("temperature")
            sourceComponent: ConverterView { currency: InformationFixtures.currency("rates"); session: InformationFixtures.session() }
        }
    }
}
