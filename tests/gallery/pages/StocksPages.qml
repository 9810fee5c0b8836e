import QtQuick
import Quillmaren
import QuillmarenTesting
import "information"

// The stocks page: four symbols (one failed, one loading) with a chart above and one below the
// previous close, a quote without intraday data, and the empty watch list.
Column {
    spacing: 2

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
        caption: "the empty watch list"
        StocksView { anchors.fill: parent; stocks: InformationFixtures.stocks("empty"); session: InformationFixtures.session() }
    }
}
