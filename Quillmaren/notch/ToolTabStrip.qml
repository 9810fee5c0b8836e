import QtQuick
import QtQuick.Controls
import Quillmaren

// The tool tabs on the left side of the header: as many of the enabled tools as `capacity`
// allows (always with the selected one), then the More Tools button when some are left over.
// A glass highlight moves from tab to tab with the selection.
Item {
    id: strip

    required property ToolSettings tools
    property int capacity: 6
    // The tools grid is showing: no tab is active and More Tools is.
    property bool showsAll: false

    signal toggleAll()

    readonly property var split: {
        strip.tools.enabledTools;
        strip.tools.selectedTool;
        return strip.tools.splitFor(strip.capacity);
    }
    readonly property var tabs: split.visible
    readonly property bool hasOverflow: split.overflow.length > 0
    readonly property int activeIndex: {
        if (showsAll)
            return -1;
        const selected = strip.tools.selectedTool.rawValue;
        for (let i = 0; i < tabs.length; ++i) {
            if (tabs[i].rawValue === selected)
                return i;
        }
        return -1;
    }

    objectName: "toolTabStrip"
    implicitWidth: row.implicitWidth
    implicitHeight: 24

    GlassMaterial {
        objectName: "selectionGlass"
        visible: strip.activeIndex >= 0
        x: Math.max(0, strip.activeIndex) * 28
        width: 26
        height: 24
        radius: 8
        interactive: true
        Behavior on x {
            NumberAnimation {
                duration: NotchLayout.springDuration(0.25, 0.85)
                easing: NotchLayout.springEasing(0.25, 0.85)
            }
        }
    }

    Row {
        id: row
        spacing: 2

        Repeater {
            model: strip.tabs
            IconButtonStyle {
                id: tab
                required property var modelData
                required property int index
                readonly property bool active: index === strip.activeIndex

                objectName: "tab_" + modelData.rawValue
                width: 26
                height: 24
                isSelected: false
                HelpTag { text: tab.modelData.title; hovered: tab.hovered; pressed: tab.pressed }
                Accessible.name: modelData.title

                SymbolImage {
                    width: 26
                    height: 24
                    symbol: tab.modelData.symbol
                    fill: tab.active
                    size: 14
                    font.weight: Font.Medium
                    color: tab.active ? Design.primaryForeground : Design.secondaryForeground
                }

                onClicked: {
                    // Selecting may rebuild the tabs, this one included: read the strip first.
                    const leavesGrid = strip.showsAll;
                    const owner = strip;
                    owner.tools.select(modelData);
                    if (leavesGrid)
                        owner.toggleAll();
                }
            }
        }

        IconButtonStyle {
            id: more
            objectName: "moreTools"
            visible: strip.hasOverflow
            width: 26
            height: 24
            isSelected: strip.showsAll
            HelpTag { text: qsTr("More Tools"); hovered: more.hovered; pressed: more.pressed }
            Accessible.name: qsTr("More Tools")

            SymbolImage {
                width: 26
                height: 24
                symbol: "square.grid.2x2"
                fill: strip.showsAll
                size: 13
                font.weight: Font.Medium
                color: strip.showsAll ? Design.primaryForeground : Design.secondaryForeground
            }

            onClicked: strip.toggleAll()
        }
    }
}
