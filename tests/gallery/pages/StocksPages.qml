import QtQuick
import Quillmaren
import QuillmarenTesting
import "information"

// The stocks page: four symbols (one failed, one loading) with a chart above and one below the
// previous close, a quote without intraday data, an addition the service failed, extreme values
// from the service, and the empty watch list.
Column {
    id: root
    spacing: 2
    property bool galleryBusy: true

    PageStage {
        caption: "above the previous close; NVDA failed, ^GSPC loading"
        StocksView { anchors.fill: parent; stocks: InformationFixtures.stocks("watchlist", "AAPL"); session: InformationFixtures.session() }
    }
    PageStage {
        caption: "below the previous close"
        StocksView { anchors.fill: parent; stocks: InformationFixtures.stocks("watchlist", "MSFT"); session: InformationFixtures.session() }
    }
    PageStage {
        caption: "no intraday data"
        StocksView { anchors.fill: parent; stocks: InformationFixtures.stocks("flat"); session: InformationFixtures.session() }
    }
    PageStage {
        caption: "adding TSLA while the service fails: its own message, not \"Symbol not found\""
        StocksView {
            id: failing
            anchors.fill: parent
            stocks: InformationFixtures.stocks("serviceFailed", "AAPL")
            session: InformationFixtures.draftSession("TSLA")
        }
        // The mark's help, as it shows once the pointer rests on the mark.
        Timer {
            interval: 50
            running: true
            onTriggered: {
                const tag = InformationFixtures.named(failing, "rejectionTag");
                tag.delay = 0;
                tag.hovered = true;
                root.galleryBusy = false;
            }
        }
    }
    PageStage {
        caption: "extreme values: the largest prices, a name and a currency of hundreds of letters"
        StocksView { anchors.fill: parent; stocks: InformationFixtures.stocks("extreme"); session: InformationFixtures.session() }
    }
    PageStage {
        caption: "the empty watch list"
        StocksView { anchors.fill: parent; stocks: InformationFixtures.stocks("empty"); session: InformationFixtures.session() }
    }
}
