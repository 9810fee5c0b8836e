import QtQuick
import Quillmaren
import QuillmarenTesting
import "information"

// The weather page: the forecast by day and by night, the place search with results, the
// search before any place is chosen, extreme values from the service, the error view and the
// progress indicator.
Column {
    spacing: 2

    PageStage {
        caption: "forecast by day"
        WeatherView { anchors.fill: parent; weather: InformationFixtures.weather("day"); session: InformationFixtures.session() }
    }
    PageStage {
        caption: "forecast by night"
        WeatherView { anchors.fill: parent; weather: InformationFixtures.weather("night"); session: InformationFixtures.session() }
    }
    PageStage {
        caption: "searching, with results (Cancel: a place is chosen)"
        WeatherView { anchors.fill: parent; weather: InformationFixtures.weather("search"); session: InformationFixtures.session(true, "Ber") }
    }
    PageStage {
        caption: "no saved place: the search, without Cancel"
        WeatherView { anchors.fill: parent; weather: InformationFixtures.weather("none"); session: InformationFixtures.session() }
    }
    PageStage {
        caption: "extreme values: 19-digit temperatures, a place name of hundreds of letters"
        WeatherView { anchors.fill: parent; weather: InformationFixtures.weather("extreme"); session: InformationFixtures.session() }
    }
    PageStage {
        caption: "searching, with results whose names run to hundreds of letters"
        WeatherView { anchors.fill: parent; weather: InformationFixtures.weather("extreme"); session: InformationFixtures.session(true, "Llan") }
    }
    PageStage {
        caption: "the download failed"
        WeatherView { anchors.fill: parent; weather: InformationFixtures.weather("failed"); session: InformationFixtures.session() }
    }
}
