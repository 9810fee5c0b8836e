import QtQuick
import QtQuick.Controls
import Quillmaren

// The weather page's place search: the search field (its text is the session's query), "Use My
// Location", "Cancel" while a place is chosen, the last location error and the places found. It
// searches only while the page is on screen.
Item {
    id: search

    required property WeatherService weather
    required property ToolSession session
    required property bool shown

    objectName: "placeSearch"

    PlaceSearchModel {
        id: searchModel
        weather: search.weather
        session: search.session
        shown: search.shown
    }

    Column {
        anchors.fill: parent
        spacing: 8

        Row {
            id: bar
            width: parent.width
            spacing: 8

            GlassField {
                width: bar.width - locationButton.width - (cancelButton.visible ? cancelButton.width + bar.spacing : 0) - bar.spacing
                Row {
                    anchors.fill: parent
                    spacing: 4
                    SymbolImage {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "magnifyingglass"
                        color: Design.secondaryForeground
                    }
                    PlainTextField {
                        objectName: "searchField"
                        width: parent.width - 20
                        height: parent.height
                        placeholder: qsTr("Search for a city")
                        text: search.session.query
                        onTextEdited: search.session.query = text
                        focus: true
                    }
                }
            }
            ChipStyle {
                id: locationButton
                objectName: "useMyLocation"
                anchors.verticalCenter: parent.verticalCenter
                Accessible.name: qsTr("Use My Location")
                onClicked: searchModel.useCurrentLocation()
                Row {
                    spacing: 4
                    SymbolImage {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "location"
                        size: 11
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Use My Location")
                        textFormat: Text.PlainText
                        color: Design.primaryForeground
                        font.pixelSize: Design.textSize("callout")
                    }
                }
            }
            ChipStyle {
                id: cancelButton
                objectName: "cancelSearch"
                anchors.verticalCenter: parent.verticalCenter
                visible: searchModel.canCancel
                text: qsTr("Cancel")
                textSize: Design.textSize("callout")
                onClicked: search.session.searching = false
            }
        }

        Text {
            objectName: "locationMessage"
            visible: searchModel.message.length > 0
            width: parent.width
            text: searchModel.message
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Design.standardColor("orange")
            font.pixelSize: Design.textSize("footnote")
        }

        ListView {
            id: results
            objectName: "searchResults"
            width: parent.width
            height: parent.height - y
            clip: true
            spacing: 2
            model: searchModel.results
            RememberScroll.session: search.session
            ScrollBar.vertical: ScrollBar {}
            delegate: AbstractButton {
                id: row
                required property var modelData
                required property int index
                objectName: "result"
                width: results.width
                height: 28
                hoverEnabled: true
                Accessible.name: row.modelData.name
                Accessible.description: row.modelData.detail
                Accessible.onPressAction: clicked()
                onClicked: searchModel.choose(row.index)
                background: Rectangle {
                    radius: 6
                    color: row.hovered ? Design.hoverFill : "transparent"
                }
                contentItem: Row {
                    id: label
                    leftPadding: 8
                    rightPadding: 8
                    spacing: 8
                    Text {
                        objectName: "resultName"
                        anchors.verticalCenter: parent.verticalCenter
                        // A name too long for the row takes two thirds of it, shortened; the
                        // detail keeps the rest.
                        width: Math.min(implicitWidth, (row.width - 2 * 8 - label.spacing) * 2 / 3)
                        text: row.modelData.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: Design.primaryForeground
                        font.pixelSize: Design.textSize("callout")
                    }
                    OutsideText {
                        objectName: "resultDetail"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(0, row.width - x - 8)
                        text: row.modelData.detail
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: Design.secondaryForeground
                        font.pixelSize: Design.textSize("callout")
                    }
                }
            }
        }
    }
}
