import QtQuick
import Quillmaren
import QuillmarenTesting
import "information"

// The converter page for currencies: with rates and their attribution; an amount and an update
// time far too long for the page; the failure card; the spinner while the first rates load.
Column {
    id: root
    spacing: 2
    readonly property bool category: InformationFixtures.setConverterCategory("currency")

    PageStage {
        caption: "currency, with rates"
        pageHeight: 236
        Loader {
            anchors.fill: parent
            active: root.category
            sourceComponent: ConverterView { currency: InformationFixtures.currency("rates"); session: InformationFixtures.session() }
        }
    }
    PageStage {
        caption: "1e300 dollars, rates updated 1e300 s from now: the texts end in an ellipsis"
        pageHeight: 236
        Loader {
            anchors.fill: parent
            active: root.category
            sourceComponent: ConverterView {
                currency: InformationFixtures.currency("farFuture")
                session: InformationFixtures.amountSession("1e300")
            }
        }
    }
    PageStage {
        caption: "the rates could not be loaded"
        pageHeight: 236
        Loader {
            anchors.fill: parent
            active: root.category
            sourceComponent: ConverterView { currency: InformationFixtures.currency("failed"); session: InformationFixtures.session() }
        }
    }
    PageStage {
        caption: "loading the first rates"
        pageHeight: 236
        Loader {
            anchors.fill: parent
            active: root.category
            sourceComponent: ConverterView { currency: InformationFixtures.currency("loading"); session: InformationFixtures.session() }
        }
    }
}
