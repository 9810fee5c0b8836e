import QtQuick
import QtQuick.Templates as T
import Quillmaren

// The kind filter of the clipboard page: five icon chips ("All", text, links, images, files) on a
// capsule, the chosen one behind a capsule of its own that slides to the next chosen chip. A
// click on the chosen chip keeps it: only "All" clears the filter.
Rectangle {
    id: bar

    required property ClipboardPage page

    objectName: "filterBar"
    implicitWidth: chips.implicitWidth + 4
    implicitHeight: 24 + 4
    radius: height / 2
    antialiasing: true
    color: Design.surfaceFill

    Rectangle {
        id: capsule
        objectName: "filterSelection"
        y: 2
        x: 2 + bar.page.filterIndex * 30
        width: 30
        height: 24
        radius: height / 2
        antialiasing: true
        color: Design.selectedFill
        Behavior on x {
            NumberAnimation { duration: bar.page.filterDuration; easing: bar.page.filterEasing }
        }
    }

    Row {
        id: chips
        x: 2
        y: 2
        Repeater {
            model: bar.page.filterOptions
            T.AbstractButton {
                id: chip
                required property var modelData
                required property int index
                readonly property bool chosen: bar.page.filterIndex === index
                objectName: "filterChip_" + modelData.symbol
                width: 30
                height: 24
                hoverEnabled: true
                focusPolicy: Qt.NoFocus
                Accessible.name: modelData.title
                contentItem: Item {
                    SymbolImage {
                        anchors.centerIn: parent
                        symbol: chip.modelData.symbol
                        fill: chip.chosen
                        color: chip.chosen ? Design.primaryForeground : Design.secondaryForeground
                    }
                }
                Accessible.onPressAction: clicked()
                onClicked: bar.page.filterIndex = index
                HelpTag { text: chip.modelData.title; hovered: chip.hovered; pressed: chip.pressed }
            }
        }
    }
}
