import QtQuick
import Quillmaren

// The system monitor page: one row of cards for the processor, the memory, the disk, the network
// and, where there is one, the battery. The service samples while the page is on screen (its
// description starts and stops it as the page comes and goes).
Item {
    id: page

    required property SystemService system

    objectName: "systemView"

    // A thin bar: the fraction of its width in `tint`, never narrower than 4.
    component Meter: Item {
        id: meter
        property real fraction
        property color tint
        width: parent.width
        height: 4
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Qt.rgba(1, 1, 1, 0.12)
        }
        Rectangle {
            objectName: "meterBar"
            height: parent.height
            radius: height / 2
            width: SystemPage.meterWidth(meter.width, meter.fraction)
            color: meter.tint
            Behavior on width { NumberAnimation { duration: 350; easing.type: Easing.OutCubic } }
        }
    }

    // A line graph of a history: 60 slots, the newest value at the right edge.
    component Sparkline: PolylineStroke {
        id: sparkline
        property var values: []
        property real maximum: 1
        property color tint
        width: parent.width
        height: 22
        color: tint
        lineWidth: 1.5
        points: SystemPage.sparkline(sparkline.values, sparkline.maximum, sparkline.width, sparkline.height)
    }

    // A card: the title with its symbol, then whatever the card shows.
    component Card: Rectangle {
        id: card
        property string title
        property string symbol
        default property alias content: body.data
        height: row.height
        radius: 12
        color: Design.surfaceFill
        Accessible.role: Accessible.Grouping
        Accessible.name: title
        Column {
            id: body
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 6
            Row {
                spacing: 4
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: card.symbol
                    size: Design.textSize("caption")
                    color: Design.secondaryForeground
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.title
                    textFormat: Text.PlainText
                    color: Design.secondaryForeground
                    font.pixelSize: Design.textSize("caption")
                }
            }
        }
    }
    component Value: Text {
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        textFormat: Text.PlainText
        color: Design.primaryForeground
        font.pixelSize: 24
        font.weight: Font.DemiBold
    }
    component Detail: Text {
        width: parent.width
        textFormat: Text.PlainText
        color: Design.secondaryForeground
        font.pixelSize: Design.textSize("caption")
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    readonly property real memoryFraction: system.memoryTotalBytes > 0
                                           ? Math.min(1, system.memoryUsedBytes / system.memoryTotalBytes) : 0
    readonly property real diskFraction: SystemPage.diskFraction(system.diskUsedBytes, system.diskTotalBytes)
    readonly property bool hasBattery: SystemPage.hasBattery(system.battery)
    readonly property int cardCount: hasBattery ? 5 : 4
    readonly property real cardWidth: (width - (cardCount - 1) * row.spacing) / cardCount

    Row {
        id: row
        width: parent.width
        height: Math.max(cpuCard.implicitCardHeight, memoryCard.implicitCardHeight, diskCard.implicitCardHeight,
                         networkCard.implicitCardHeight, hasBattery ? batteryCard.implicitCardHeight : 0)
        spacing: 10

        Card {
            id: cpuCard
            objectName: "cpuCard"
            readonly property real implicitCardHeight: childrenRect.height + 20
            width: page.cardWidth
            title: qsTr("CPU")
            symbol: "cpu"
            Value { objectName: "cpuValue"; text: SystemPage.percentText(page.system.cpu) }
            Meter { fraction: page.system.cpu; tint: SystemPage.meterTint("cpu", page.system.cpu) }
            Sparkline { objectName: "cpuSparkline"; values: page.system.cpuHistory; maximum: 1; tint: Design.standardColor("blue") }
        }
        Card {
            id: memoryCard
            objectName: "memoryCard"
            readonly property real implicitCardHeight: childrenRect.height + 20
            width: page.cardWidth
            title: qsTr("Memory")
            symbol: "memorychip"
            Value { objectName: "memoryValue"; text: SystemPage.percentText(page.memoryFraction) }
            Meter { fraction: page.memoryFraction; tint: SystemPage.meterTint("memory", page.memoryFraction) }
            Detail {
                objectName: "memoryDetail"
                text: SystemPage.memoryDetail(page.system.memoryUsedBytes, page.system.memoryTotalBytes)
            }
        }
        Card {
            id: diskCard
            objectName: "diskCard"
            readonly property real implicitCardHeight: childrenRect.height + 20
            width: page.cardWidth
            title: qsTr("Disk")
            symbol: "internaldrive"
            Value { objectName: "diskValue"; text: SystemPage.percentText(page.diskFraction) }
            Meter { fraction: page.diskFraction; tint: SystemPage.meterTint("disk", page.diskFraction) }
            Detail {
                objectName: "diskDetail"
                text: SystemPage.diskDetail(page.system.diskUsedBytes, page.system.diskTotalBytes)
            }
        }
        Card {
            id: networkCard
            objectName: "networkCard"
            readonly property real implicitCardHeight: childrenRect.height + 20
            width: page.cardWidth
            title: qsTr("Network")
            symbol: "arrow.up.arrow.down"
            Column {
                width: parent.width
                spacing: 2
                Repeater {
                    model: [["arrow.down", page.system.downRate], ["arrow.up", page.system.upRate]]
                    Row {
                        required property var modelData
                        spacing: 4
                        SymbolImage {
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: modelData[0]
                            size: Design.textSize("caption")
                        }
                        Text {
                            objectName: modelData[0] === "arrow.down" ? "downRate" : "upRate"
                            anchors.verticalCenter: parent.verticalCenter
                            text: SystemPage.rateText(modelData[1])
                            textFormat: Text.PlainText
                            color: Design.primaryForeground
                            font.pixelSize: Design.textSize("caption")
                        }
                    }
                }
                Sparkline {
                    objectName: "downSparkline"
                    values: page.system.downHistory
                    maximum: SystemPage.networkMaximum(page.system.downHistory)
                    tint: Design.standardColor("green")
                }
            }
        }
        Loader {
            id: batteryCard
            objectName: "batteryCardLoader"
            readonly property real implicitCardHeight: item ? item.implicitCardHeight : 0
            active: page.hasBattery
            width: page.cardWidth
            sourceComponent: Card {
                readonly property real implicitCardHeight: childrenRect.height + 20
                objectName: "batteryCard"
                width: page.cardWidth
                title: qsTr("Battery")
                symbol: SystemPage.batterySymbol(page.system.battery)
                Value {
                    objectName: "batteryValue"
                    text: SystemPage.percentText(SystemPage.batteryFraction(page.system.battery))
                }
                Meter {
                    fraction: SystemPage.batteryFraction(page.system.battery)
                    tint: SystemPage.batteryTint(page.system.battery)
                }
                Detail { objectName: "batteryStatus"; text: SystemPage.batteryStatus(page.system.battery) }
            }
        }
    }
}
