import QtQuick
import QtQuick.Controls
import Quillmaren

// The opened panel's top row, on the two sides of the camera housing: the tool tabs (or the
// page's title) on the left; keep open, expand, quick search and the menu on the right.
Item {
    id: header

    required property NotchViewModel vm
    required property ToolSettings tools
    required property UpdaterService updater

    readonly property real sideWidth: NotchHeader.sideWidth(vm.openedPanelSize.width, vm.spacing,
                                                             vm.deviceNotchRect.width)
    readonly property int capacity: NotchHeader.tabCapacity(sideWidth)
    readonly property bool showsTabs: NotchHeader.showsTabs(vm.contentType)
    readonly property bool updateAvailable: header.updater.availableVersion !== undefined
    readonly property var buttons: NotchHeader.buttons(vm.isPinned, vm.isExpanded, vm.canExpand, vm.contentType,
                                                       updateAvailable)
    // The buttons present, right to left.
    readonly property string buttonIds: buttons.map(b => b.id).reverse().join(",")

    objectName: "notchHeader"
    implicitHeight: 24

    Item {
        id: leftSide
        width: header.sideWidth
        height: header.height
        clip: true

        ToolTabStrip {
            anchors.verticalCenter: parent.verticalCenter
            visible: header.showsTabs
            tools: header.tools
            capacity: header.capacity
            showsAll: header.vm.contentType === NotchLayout.contentType("tools")
            onToggleAll: header.vm.toggleTools()
        }

        Row {
            objectName: "pageTitle"
            anchors.verticalCenter: parent.verticalCenter
            visible: !header.showsTabs
            spacing: 6
            Text {
                id: title
                objectName: "pageTitleText"
                text: NotchHeader.title(header.vm.contentType)
                textFormat: Text.PlainText
                color: Design.primaryForeground
                font.pixelSize: Design.textSize("headline")
                font.weight: Design.semibold(text)
                maximumLineCount: 1
            }
            Text {
                objectName: "pageTitleVersion"
                anchors.baseline: title.baseline
                visible: text !== ""
                text: NotchHeader.titleVersion(header.vm.contentType)
                textFormat: Text.PlainText
                color: Design.secondaryForeground
                font.pixelSize: Design.textSize("caption")
            }
        }
    }

    Row {
        id: rightSide
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        layoutDirection: Qt.RightToLeft
        width: header.sideWidth
        spacing: 4

        // Laid out right to left: the list is reversed so the menu button ends the row. The
        // model changes only when a button comes or goes; each button follows its own state.
        Repeater {
            model: header.buttonIds.split(",")
            Item {
                id: slot
                required property string modelData
                readonly property var look: header.buttons.find(b => b.id === slot.modelData)
                width: 28
                height: 24

                IconButtonStyle {
                    id: button
                    objectName: "headerButton_" + slot.modelData
                    anchors.fill: parent
                    isSelected: slot.look.on
                    HelpTag { text: slot.look.help; hovered: button.hovered; pressed: button.pressed }
                    Accessible.name: slot.look.help

                    SymbolImage {
                        width: 28
                        height: 24
                        symbol: slot.look.symbol
                        fill: slot.look.on
                        size: 14
                        font.weight: Font.Medium
                    }

                    onClicked: {
                        switch (slot.modelData) {
                        case "pin": header.vm.isPinned = !header.vm.isPinned; break;
                        case "expand": header.vm.isExpanded = !header.vm.isExpanded; break;
                        case "search": header.vm.toggleSearch(); break;
                        case "menu": header.vm.toggleMenu(); break;
                        }
                    }
                }

                // The update dot sits inside the menu button's top-right corner, transparent to clicks.
                Rectangle {
                    objectName: "updateDot"
                    visible: slot.look.dot
                    x: parent.width - width - 3
                    y: 3
                    width: 6
                    height: 6
                    radius: 3
                    color: Design.accentColor
                    enabled: false
                }
            }
        }
    }
}
