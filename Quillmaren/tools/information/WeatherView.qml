import QtQuick
import QtQuick.Controls
import Quillmaren

// The weather tool's page: the current conditions and the days ahead for the chosen place; a
// progress indicator or the error view while no forecast is held; the place search when no place
// is chosen yet or the user asked to change it. Each time the page comes on screen its
// description asks the service to refresh a missing or old forecast; the place search searches
// only while the page is on screen.
Item {
    id: root

    required property WeatherService weather
    required property ToolSession session
    // Whether the panel shows the page; a page hosted on its own counts as shown.
    property bool shown: true

    objectName: "weatherView"

    WeatherPage {
        id: page
        weather: root.weather
        session: root.session
    }

    // A focus scope holding the keyboard focus: the place search's field takes the keys whenever
    // the page has them.
    Loader {
        id: face
        objectName: "weatherContent_" + page.content
        anchors.fill: parent
        focus: true
        sourceComponent: {
            switch (page.content) {
            case "search": return searchFace;
            case "forecast": return forecastFace;
            case "error": return errorFace;
            }
            return progressFace;
        }
    }

    Component {
        id: searchFace
        PlaceSearch {
            weather: root.weather
            session: root.session
            shown: root.shown
        }
    }

    Component {
        id: progressFace
        Item {
            objectName: "weatherProgress"
            ActivitySpinner {
                anchors.centerIn: parent
                width: 28
                height: 28
            }
        }
    }

    Component {
        id: errorFace
        EmptyState {
            objectName: "weatherError"
            symbol: "exclamationmark.triangle"
            title: qsTr("Couldn't load the forecast")
            ChipStyle {
                objectName: "tryAgain"
                text: qsTr("Try Again")
                textSize: Design.textSize("callout")
                onClicked: root.weather.fetch()
            }
            ChipStyle {
                objectName: "changeLocation"
                text: qsTr("Change Location")
                textSize: Design.textSize("callout")
                onClicked: root.session.searching = true
            }
        }
    }

    Component {
        id: forecastFace
        Row {
            objectName: "weatherForecast"
            spacing: 20

            // The current conditions.
            Column {
                id: current
                objectName: "currentConditions"
                width: 210
                height: parent.height
                spacing: 4

                PressScaleStyle {
                    id: changeLocationButton
                    objectName: "changeLocationButton"
                    width: Math.min(implicitWidth, current.width)
                    Accessible.name: qsTr("Change location")
                    onClicked: root.session.searching = true
                    HelpTag {
                        text: changeLocationButton.Accessible.name
                        hovered: changeLocationButton.hovered
                        pressed: changeLocationButton.pressed
                    }
                    Row {
                        spacing: 4
                        SymbolImage {
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "location.fill"
                            size: 10
                            color: Design.secondaryForeground
                        }
                        Text {
                            objectName: "placeName"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, current.width - 18)
                            text: page.placeName
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: Design.secondaryForeground
                            font.pixelSize: Design.textSize("footnote")
                        }
                    }
                }
                Row {
                    spacing: 10
                    SymbolImage {
                        id: currentSymbol
                        objectName: "currentSymbol"
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: page.symbol
                        size: 38
                    }
                    Text {
                        objectName: "temperature"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, current.width - currentSymbol.width - parent.spacing)
                        text: page.temperature
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: Design.primaryForeground
                        font.pixelSize: 44
                        font.weight: Font.DemiBold
                    }
                }
                Text {
                    objectName: "conditionTitle"
                    width: current.width
                    text: page.conditionTitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Design.primaryForeground
                    font.pixelSize: Design.textSize("headline")
                    font.weight: Font.Bold
                }
                Text {
                    objectName: "feelsLike"
                    width: current.width
                    text: page.detail
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Design.secondaryForeground
                    font.pixelSize: Design.textSize("footnote")
                }
            }

            Rectangle {
                width: 1
                height: parent.height
                color: Design.primaryForeground
                opacity: 0.3 * 0.3
            }

            // The days ahead, sharing the rest of the width.
            Row {
                id: dayRow
                objectName: "days"
                readonly property int count: Math.max(1, page.days.length)
                width: root.width - current.width - 1 - 2 * 20
                height: Math.min(120, parent.height)
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Repeater {
                    model: page.days
                    Rectangle {
                        id: day
                        required property var modelData
                        // What a text of the column may take, shortened beyond.
                        readonly property real textWidth: width - 8
                        objectName: "day"
                        width: (dayRow.width - (dayRow.count - 1) * dayRow.spacing) / dayRow.count
                        height: dayRow.height
                        radius: 12
                        color: Design.surfaceFill

                        Column {
                            anchors.centerIn: parent
                            spacing: 6
                            Text {
                                objectName: "weekday"
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: Math.min(implicitWidth, day.textWidth)
                                text: modelData.weekday
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                color: Design.secondaryForeground
                                font.pixelSize: Design.textSize("footnote")
                            }
                            SymbolImage {
                                anchors.horizontalCenter: parent.horizontalCenter
                                height: 22
                                symbol: modelData.symbol
                                size: 18
                            }
                            Text {
                                objectName: "high"
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: Math.min(implicitWidth, day.textWidth)
                                text: modelData.high
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                color: Design.primaryForeground
                                font.pixelSize: Design.textSize("callout")
                                font.weight: Font.DemiBold
                            }
                            Text {
                                objectName: "low"
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: Math.min(implicitWidth, day.textWidth)
                                text: modelData.low
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                color: Design.secondaryForeground
                                font.pixelSize: Design.textSize("footnote")
                            }
                        }
                    }
                }
            }
        }
    }
}
