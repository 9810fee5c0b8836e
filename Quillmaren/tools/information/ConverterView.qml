import QtQuick
import QtQuick.Controls
import Quillmaren

// The converter tool's page: the category chips, the amount and its source unit, the swap
// button, the result and its target unit, a strip with the amount in the category's other
// units, and for currencies the rates' attribution. Without exchange rates the currency
// category shows a spinner, or after a failed fetch a card with "Try Again".
Item {
    id: root

    required property CurrencyService currency
    required property ToolSession session
    // Whether the panel shows the page; a page hosted on its own counts as shown.
    property bool shown: true

    objectName: "converterView"

    ConverterModel {
        id: converter
        currency: root.currency
        session: root.session
        shown: root.shown
    }

    Column {
        anchors.fill: parent
        spacing: 8

        // The chips at the leading edge; in a font too wide for all six, the row scrolls.
        Flickable {
            id: categoryRow
            width: parent.width
            height: categories.height
            contentWidth: categories.width
            interactive: contentWidth > width
            clip: interactive
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            SidewaysWheel { view: categoryRow; enabled: categoryRow.interactive }

            Row {
                id: categories
                objectName: "categories"
                spacing: 6
                Repeater {
                    model: converter.categories
                    ChipStyle {
                        id: chip
                        required property var modelData
                        objectName: "category_" + modelData.rawValue
                        isSelected: converter.category === modelData.rawValue
                        Accessible.name: modelData.title
                        onClicked: converter.selectCategoryNamed(modelData.rawValue)
                        Row {
                            spacing: 4
                            SymbolImage {
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: chip.modelData.symbol
                                fill: chip.isSelected
                                size: 11
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: chip.modelData.title
                                textFormat: Text.PlainText
                                color: Design.primaryForeground
                                font.pixelSize: Design.textSize("footnote")
                            }
                        }
                    }
                }
            }
        }

        // The conversion.
        Row {
            id: conversion
            objectName: "conversion"
            visible: converter.hasUnits
            width: parent.width
            spacing: 8
            readonly property real panelWidth: (width - swap.width - 2 * spacing) / 2

            Rectangle {
                objectName: "sourcePanel"
                width: conversion.panelWidth
                height: sourceColumn.implicitHeight + 16
                radius: 12
                color: Design.surfaceFill
                Column {
                    id: sourceColumn
                    x: 12
                    y: 8
                    width: parent.width - 24
                    spacing: 2
                    PlainTextField {
                        objectName: "amountField"
                        width: parent.width
                        height: 32
                        placeholder: qsTr("Value")
                        font.pixelSize: 26
                        font.weight: Font.DemiBold
                        text: root.session.input
                        onTextEdited: root.session.input = text
                    }
                    UnitMenuButton {
                        objectName: "fromMenu"
                        bounds: root
                        label: converter.fromLabel
                        units: converter.menuUnits
                        commonUnits: converter.commonMenuUnits
                        markedId: converter.fromId
                        onChosen: (id) => converter.chooseFrom(id)
                    }
                }
            }

            PressScaleStyle {
                id: swap
                objectName: "swapButton"
                anchors.verticalCenter: parent.verticalCenter
                width: 32
                height: 32
                background: GlassCircle {}
                Accessible.name: qsTr("Swap")
                onClicked: converter.swapUnits()
                HelpTag { text: swap.Accessible.name; hovered: swap.hovered; pressed: swap.pressed }
                Item {
                    width: 32
                    height: 32
                    SymbolImage {
                        anchors.centerIn: parent
                        symbol: "arrow.left.arrow.right"
                    }
                }
            }

            Rectangle {
                objectName: "targetPanel"
                width: conversion.panelWidth
                height: sourceColumn.implicitHeight + 16
                radius: 12
                color: Design.surfaceFill
                Column {
                    x: 12
                    y: 8
                    width: parent.width - 24
                    spacing: 2
                    TextEdit {
                        id: resultText
                        objectName: "result"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        width: parent.width
                        height: 32
                        readOnly: true
                        selectByMouse: true
                        text: converter.result
                        textFormat: TextEdit.PlainText
                        horizontalAlignment: TextEdit.AlignRight
                        verticalAlignment: TextEdit.AlignVCenter
                        selectionColor: Design.accentColor
                        font.pixelSize: fitted.size
                        font.weight: Font.DemiBold
                        // Too long even at half its size: cut behind an ellipsis, drawn over the
                        // number, which shows again (cut at the panel's edge) while it is selected.
                        readonly property bool elided: fitted.advanceWidth / 2 > width
                        clip: elided
                        color: elided && !activeFocus ? "transparent" : Design.primaryForeground
                        // One line that may shrink to half its size to fit.
                        TextMetrics {
                            id: fitted
                            readonly property real size: Math.max(13, Math.min(26, 26 * resultText.width / Math.max(1, advanceWidth)))
                            font.pixelSize: 26
                            font.weight: Font.DemiBold
                            text: converter.result
                        }
                        Text {
                            objectName: "resultElided"
                            anchors.fill: parent
                            visible: resultText.elided && !resultText.activeFocus
                            Accessible.ignored: true
                            text: resultText.text
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignRight
                            verticalAlignment: Text.AlignVCenter
                            color: Design.primaryForeground
                            font: resultText.font
                        }
                    }
                    UnitMenuButton {
                        objectName: "toMenu"
                        bounds: root
                        anchors.right: parent.right
                        label: converter.toLabel
                        units: converter.menuUnits
                        commonUnits: converter.commonMenuUnits
                        markedId: converter.toId
                        onChosen: (id) => converter.chooseTo(id)
                    }
                }
            }
        }

        // The amount in the other units.
        Item {
            id: stripArea
            objectName: "unitStrip"
            visible: converter.hasUnits
            width: parent.width
            height: 34
            readonly property int count: converter.stripSymbols.length
            readonly property real naturalWidth: stripMeasure.width
            readonly property bool fits: naturalWidth <= width
            // A chip with a very long amount takes half the strip, its amount cut behind an ellipsis.
            readonly property real chipLimit: width / 2

            // The chips at their natural widths, to tell whether they fit.
            Row {
                id: stripMeasure
                visible: false
                spacing: 6
                Repeater {
                    model: converter.stripSymbols
                    StripChip {
                        required property string modelData
                        required property int index
                        value: converter.stripValues[index] ?? ""
                        symbol: modelData
                        maximumWidth: stripArea.chipLimit
                    }
                }
            }
            ListView {
                id: unitList
                objectName: "unitStripList"
                anchors.fill: parent
                orientation: ListView.Horizontal
                spacing: 6
                interactive: !stripArea.fits
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                SidewaysWheel { view: unitList; enabled: unitList.interactive }
                // The chips stay as the amount changes; only their amounts follow it.
                model: converter.stripSymbols
                delegate: StripChip {
                    required property string modelData
                    required property int index
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    value: converter.stripValues[index] ?? ""
                    symbol: modelData
                    maximumWidth: stripArea.chipLimit
                    width: stripArea.fits
                           ? (stripArea.width - (stripArea.count - 1) * 6) / Math.max(1, stripArea.count)
                           : implicitWidth
                }
            }
        }

        Text {
            objectName: "attribution"
            visible: converter.hasUnits && converter.attribution.length > 0
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: converter.attribution
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Design.tertiaryForeground
            font.pixelSize: Design.textSize("caption2")
        }

        Item {
            objectName: "currencyWait"
            visible: converter.showsFailure || converter.showsSpinner
            width: parent.width
            height: parent.height - y
            EmptyState {
                objectName: "ratesFailure"
                anchors.fill: parent
                visible: converter.showsFailure
                symbol: "wifi.slash"
                title: qsTr("Couldn't load exchange rates")
                message: qsTr("Check your connection.")
                ChipStyle {
                    objectName: "tryAgain"
                    text: qsTr("Try Again")
                    textSize: Design.textSize("callout")
                    onClicked: converter.retry()
                }
            }
            ActivitySpinner {
                objectName: "ratesSpinner"
                anchors.centerIn: parent
                visible: converter.showsSpinner
                width: 24
                height: 24
            }
        }
    }
}
