import QtQuick
import QtQuick.Templates as T
import Quillmaren

// The settings page of the opened panel: a header with the page picker (General, Panel, Tools,
// Activity) and the "Quick Guide" link, above the chosen page. Every control writes straight
// through to the owner of its setting; the page keeps only which page shows and the Tools page's
// drag. The panel builds it anew at every opening, so it always opens on General.
Item {
    id: root

    required property NotchViewModel vm
    required property AppServices services
    readonly property ToolSettings tools: services.tools
    // The page on show, by raw value.
    property alias page: settings.page
    readonly property alias settings: settings
    readonly property alias toolOrder: toolOrder

    objectName: "notchSettingsView"

    NotchSettingsModel {
        id: settings
        objectName: "settingsModel"
        vm: root.vm
        services: root.services
    }
    ToolOrderModel {
        id: toolOrder
        objectName: "toolOrderModel"
        tools: root.tools
    }

    Column {
        anchors.fill: parent
        spacing: 8

        // The header: the picker centred, the Quick Guide link at its trailing end; the picker
        // narrows where a long link (a long translation in a wide font) would reach it.
        Item {
            width: parent.width
            height: Math.max(24, pagePicker.height)

            SegmentedPicker {
                id: pagePicker
                objectName: "pagePicker"
                anchors.centerIn: parent
                width: Math.min(400, parent.width - 2 * (quickGuide.width + 8))
                segmentName: "page"
                choices: SettingsChoices.pages.map((raw) => ({ title: SettingsChoices.pageTitle(raw), value: raw }))
                currentIndex: SettingsChoices.pages.indexOf(root.page)
                onActivated: (index, value) => root.page = value
                Accessible.name: qsTr("Page")
            }

            T.AbstractButton {
                id: quickGuide
                objectName: "quickGuideButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: implicitContentWidth
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                padding: 0
                topPadding: 4
                bottomPadding: 4
                hoverEnabled: true
                focusPolicy: Qt.NoFocus
                Accessible.name: qsTr("Quick Guide")
                contentItem: Row {
                    spacing: 4
                    SymbolImage {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "questionmark.circle"
                        size: 10
                        color: quickGuide.hovered ? Design.primaryForeground : Design.secondaryForeground
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Quick Guide")
                        textFormat: Text.PlainText
                        color: quickGuide.hovered ? Design.primaryForeground : Design.secondaryForeground
                        font.pixelSize: Design.textSize("caption")
                    }
                }
                background: null
                Accessible.onPressAction: clicked()
                onClicked: settings.showQuickGuide()
                HelpTag {
                    text: qsTr("Learn shortcuts, pinning, and expanding")
                    hovered: quickGuide.hovered
                    pressed: quickGuide.pressed
                }
            }
        }

        // The chosen page, built anew at every switch.
        Loader {
            id: pageLoader
            objectName: "settingsPage"
            width: parent.width
            height: parent.height - y
            sourceComponent: {
                switch (root.page) {
                case "Panel": return panelPage;
                case "Tools": return toolsPage;
                case "Activity": return activityPage;
                }
                return generalPage;
            }
        }
    }

    Component {
        id: generalPage
        GeneralSettingsPage {
            menuArea: root
            vm: root.vm
            services: root.services
            settings: root.settings
        }
    }
    Component {
        id: panelPage
        PanelSettingsPage {
            menuArea: root
            vm: root.vm
            settings: root.settings
        }
    }
    Component {
        id: toolsPage
        ToolsSettingsPage {
            menuArea: root
            tools: root.tools
            order: root.toolOrder
        }
    }
    Component {
        id: activityPage
        ActivitySettingsPage {
            services: root.services
            settings: root.settings
        }
    }
}
