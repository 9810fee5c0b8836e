import QtQuick
import QtQuick.Controls
import QtCharts
import Quillmaren

// The stocks tool's page: the watch list with a field for adding symbols on the left, the
// selected symbol's quote and intraday chart on the right. While the page is on screen the
// service refreshes the quotes every minute (its description starts and stops it).
Item {
    id: root

    required property StocksService stocks
    required property ToolSession session

    objectName: "stocksView"

    StocksPage {
        id: page
        objectName: "stocksPage"
        stocks: root.stocks
        session: root.session
    }

    Row {
        anchors.fill: parent
        spacing: 14

        // The watch list and the add field.
        Column {
            id: left
            width: 210
            height: parent.height
            spacing: 6

            ListView {
                id: list
                objectName: "watchList"
                width: parent.width
                height: parent.height - addField.height - parent.spacing
                clip: true
                spacing: 2
                model: page.rows
                RememberScroll.session: root.session
                ScrollBar.vertical: ScrollBar {}

                delegate: RowButtonStyle {
                    id: row
                    required property var modelData
                    objectName: "row_" + modelData.symbol
                    Accessible.name: modelData.symbol
                    Accessible.description: modelData.price ?? ""
                    width: list.width
                    isSelected: modelData.isSelected
                    onClicked: root.stocks.selectSymbol(modelData.symbol)

                    TapHandler {
                        acceptedButtons: Qt.RightButton
                        onTapped: rowMenu.popup()
                    }
                    Menu {
                        id: rowMenu
                        MenuItem {
                            objectName: "removeSymbol"
                            text: qsTr("Remove")
                            onTriggered: root.stocks.remove(row.modelData.symbol)
                        }
                    }

                    Item {
                        width: list.width
                        height: 36
                        OutsideText {
                            anchors.left: parent.left
                            anchors.leftMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 16 - trailing.width - 4
                            text: row.modelData.symbol
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: Design.primaryForeground
                            font.pixelSize: Design.textSize("callout")
                            font.weight: Font.DemiBold
                        }
                        Item {
                            id: trailing
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            // A number too long for the row takes half of it, shortened.
                            width: row.modelData.kind === "quote"
                                   ? Math.min(Math.max(rowPrice.implicitWidth, rowPercent.implicitWidth),
                                              (parent.width - 16 - 4) / 2)
                                   : 16
                            height: row.modelData.kind === "quote" ? quoteColumn.implicitHeight : 16

                            Column {
                                id: quoteColumn
                                anchors.right: parent.right
                                width: trailing.width
                                visible: row.modelData.kind === "quote"
                                spacing: 0
                                Text {
                                    id: rowPrice
                                    objectName: "rowPrice"
                                    anchors.right: parent.right
                                    width: Math.min(implicitWidth, trailing.width)
                                    text: row.modelData.price ?? ""
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    color: Design.primaryForeground
                                    font.pixelSize: Design.textSize("callout")
                                }
                                Text {
                                    id: rowPercent
                                    objectName: "rowPercent"
                                    anchors.right: parent.right
                                    width: Math.min(implicitWidth, trailing.width)
                                    text: row.modelData.percent ?? ""
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    color: row.modelData.color ?? Design.secondaryForeground
                                    font.pixelSize: Design.textSize("caption2")
                                }
                            }
                            SymbolImage {
                                objectName: "rowFailed"
                                anchors.centerIn: parent
                                visible: row.modelData.kind === "failed"
                                symbol: "exclamationmark.triangle"
                                color: Design.standardColor("orange")
                            }
                            ActivitySpinner {
                                objectName: "rowLoading"
                                anchors.centerIn: parent
                                visible: row.modelData.kind === "loading"
                                width: 16
                                height: 16
                            }
                        }
                    }
                }
            }

            GlassField {
                id: addField
                width: parent.width
                Row {
                    anchors.fill: parent
                    spacing: 4
                    PlainTextField {
                        objectName: "addField"
                        width: parent.width - (rejectedMark.visible ? rejectedMark.width + parent.spacing : 0)
                        height: parent.height
                        placeholder: qsTr("Add symbol")
                        text: root.session.draft
                        onTextEdited: root.session.draft = text
                        onAccepted: page.submit()
                    }
                    SymbolImage {
                        id: rejectedMark
                        objectName: "rejectedMark"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: page.rejected
                        symbol: "exclamationmark.circle"
                        color: Design.standardColor("orange")
                        HoverHandler { id: markHover }
                        HelpTag { objectName: "rejectionTag"; text: page.rejection; hovered: markHover.hovered }
                    }
                }
            }
        }

        // The selected quote.
        Item {
            id: detail
            width: parent.width - left.width - parent.spacing
            height: parent.height

            Column {
                visible: page.hasDetail
                anchors.fill: parent
                spacing: 4

                Row {
                    id: header
                    objectName: "quoteHeader"
                    // The name gives way first: the price and the change take what they need
                    // beside a name of a quarter of the row (or less, when it is shorter); only
                    // when both do not fit there are they shortened, each keeping at least half
                    // of that room. The name takes the rest.
                    readonly property real numbers: width - 2 * spacing
                                                    - Math.min(name.implicitWidth, (width - 2 * spacing) / 4)
                    width: parent.width
                    spacing: 8
                    OutsideText {
                        id: name
                        objectName: "quoteName"
                        width: header.width - price.width - change.width - 2 * header.spacing
                        text: page.name
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: Design.primaryForeground
                        font.pixelSize: Design.textSize("headline")
                        font.weight: Font.Bold
                    }
                    Text {
                        id: price
                        objectName: "quotePrice"
                        width: Math.min(implicitWidth, Math.max(header.numbers / 2, header.numbers - change.implicitWidth))
                        text: page.priceLine
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: Design.primaryForeground
                        font.pixelSize: Design.textSize("callout")
                    }
                    Text {
                        id: change
                        objectName: "quoteChange"
                        width: Math.min(implicitWidth, header.numbers - price.width)
                        text: page.changeLine
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: page.color
                        font.pixelSize: Design.textSize("callout")
                    }
                }

                Item {
                    width: parent.width
                    height: parent.height - header.height - parent.spacing

                    ChartView {
                        id: chart
                        objectName: "chart"
                        visible: page.hasChart
                        anchors.fill: parent
                        anchors.margins: -4
                        antialiasing: true
                        backgroundColor: "transparent"
                        plotAreaColor: "transparent"
                        backgroundRoundness: 0
                        dropShadowEnabled: false
                        legend.visible: false
                        margins.top: 0
                        margins.bottom: 0
                        margins.left: 0
                        margins.right: 0
                        animationOptions: ChartView.NoAnimation
                        // The price axis writes its numbers as the rows do ("248,93" in German).
                        localizeNumbers: true

                        // The marks' value labels name the axes and the series; the chart draws
                        // none of them.
                        ValueAxis {
                            id: timeAxis
                            visible: false
                            titleText: qsTr("Time")
                            titleVisible: false
                        }
                        ValueAxis {
                            id: priceAxis
                            titleText: qsTr("Price")
                            titleVisible: false
                            tickCount: 3
                            labelsColor: Design.secondaryForeground
                            labelsFont.pixelSize: Design.textSize("caption2")
                            gridLineColor: Qt.alpha(Design.primaryForeground, 0.12)
                            lineVisible: false
                            minorGridVisible: false
                        }
                        AreaSeries {
                            id: area
                            objectName: "priceArea"
                            name: qsTr("Price")
                            axisX: timeAxis
                            axisYRight: priceAxis
                            upperSeries: LineSeries { name: qsTr("Price") }
                            lowerSeries: LineSeries { name: qsTr("Base") }
                        }
                        LineSeries {
                            id: priceLine
                            objectName: "priceLine"
                            name: qsTr("Price")
                            axisX: timeAxis
                            axisYRight: priceAxis
                        }
                        LineSeries {
                            id: previousClose
                            objectName: "previousCloseLine"
                            name: qsTr("Previous close")
                            axisX: timeAxis
                            axisYRight: priceAxis
                        }

                        function redraw() {
                            page.drawChart(priceLine, area, previousClose, timeAxis, priceAxis);
                        }
                        Component.onCompleted: redraw()
                        Connections {
                            target: page
                            function onChanged() { chart.redraw(); }
                        }
                    }

                    Text {
                        objectName: "chartMessage"
                        visible: !page.hasChart
                        anchors.centerIn: parent
                        text: page.message
                        textFormat: Text.PlainText
                        color: Design.secondaryForeground
                        font.pixelSize: Design.textSize("callout")
                    }
                }
            }

            Text {
                objectName: "detailMessage"
                visible: !page.hasDetail
                anchors.centerIn: parent
                text: page.message
                textFormat: Text.PlainText
                color: Design.secondaryForeground
                font.pixelSize: Design.textSize("callout")
            }
        }
    }
}
