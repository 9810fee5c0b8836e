import QtQuick
import QtQuick.Controls
import Quillmaren

// The body of the opened panel: one page chosen by the view model's content type (the selected
// tool's page, the menu, the settings, the tools grid or quick search), with a slim notice or
// tip bar above it.
//
// Each page is described by the program's tools table, which the services container answers for
// (its view file and what it is given: pageUrl, pageProperties); a page whose view is not built
// yet shows a stand-in.
Item {
    id: content

    required property NotchViewModel vm
    required property AppServices services
    // Whether the panel shows this content; it is kept, hidden, while the panel is closed.
    property bool shown: true
    readonly property ToolSettings tools: services.tools

    readonly property string pageKind: NotchContent.pageKind(vm.contentType)
    readonly property string barKind: NotchContent.barKind(vm.visibleNotice, vm.currentTip)
    readonly property tool selectedTool: tools.selectedTool
    readonly property string pageKey: pageKind === "tool" ? "tool:" + selectedTool.rawValue : pageKind
    readonly property Item page: pageLoader.item

    objectName: "notchContent"

    // The bar above the page: a notice, or else a tip.
    Rectangle {
        id: bar
        objectName: "noticeBar"
        visible: content.barKind !== ""
        width: parent.width
        height: NotchContent.barHeight(content.barKind)
        radius: 8
        color: Design.surfaceFill
        Accessible.role: Accessible.Grouping

        Row {
            id: noticeRow
            visible: content.barKind === "notice"
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: 8
            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "checkmark.circle.fill"
                size: 12
                color: Design.accentColor
            }
            Text {
                objectName: "noticeText"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                anchors.verticalCenter: parent.verticalCenter
                width: noticeRow.width - 2 * 20 - 2 * noticeRow.spacing
                text: content.vm.visibleNotice ?? ""
                textFormat: Text.PlainText
                color: Design.primaryForeground
                font.pixelSize: Design.textSize("caption")
                elide: Text.ElideRight
                maximumLineCount: 1
                HoverHandler { id: noticeHover }
                HelpTag { text: parent.truncated ? parent.text : ""; hovered: noticeHover.hovered }
            }
            AbstractButton {
                objectName: "dismissNotice"
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                Accessible.name: qsTr("Dismiss confirmation")
                // Clicked, the bar's buttons leave the keyboard focus where it was (the search
                // field, a text being typed).
                focusPolicy: Qt.NoFocus
                contentItem: SymbolImage { symbol: "xmark"; size: 11; color: Design.secondaryForeground }
                background: null
                Accessible.onPressAction: clicked()
                onClicked: content.vm.clearNotice()
            }
        }

        Row {
            id: tipRow
            visible: content.barKind === "tip"
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: 10
            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                symbol: content.vm.currentTip ? content.vm.currentTip.symbol : "magnifyingglass"
                size: 12
                color: Design.accentColor
            }
            Text {
                objectName: "tipText"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                anchors.verticalCenter: parent.verticalCenter
                width: tipRow.width - 12 - gotIt.width - 2 * tipRow.spacing - 4
                text: content.vm.currentTip ? content.vm.currentTip.text : ""
                textFormat: Text.PlainText
                color: Design.primaryForeground
                font.pixelSize: Design.textSize("caption")
                wrapMode: Text.WordWrap
            }
            AbstractButton {
                id: gotIt
                objectName: "dismissTip"
                anchors.verticalCenter: parent.verticalCenter
                Accessible.name: qsTr("Dismiss this tip")
                focusPolicy: Qt.NoFocus
                contentItem: Text {
                    text: qsTr("Got it")
                    textFormat: Text.PlainText
                    color: Design.accentColor
                    font.pixelSize: Design.textSize("caption")
                }
                background: null
                Accessible.onPressAction: clicked()
                onClicked: {
                    if (content.vm.currentTip)
                        content.services.onboarding.dismissTip(content.vm.currentTip.id);
                }
            }
        }
    }

    Item {
        id: pageArea
        y: bar.visible ? bar.height + 8 : 0
        width: parent.width
        height: parent.height - y
        clip: true

        // The page is chosen here, once for each page key, and never by a binding of its own: a
        // binding on the page kind would build the new page a second time beside the switch
        // below (told that it appeared twice, and that it went away between).
        //
        // This loader and the page's own loader are focus scopes that hold the keyboard focus: the
        // field a page marks with `focus: true` (its search or add field) has the keys whenever
        // the panel has them, whether the panel opened on the page or quick search, a tab or the
        // tools grid brought the page up. Opened by hover, the panel has not the keyboard, and
        // neither has the field.
        Loader {
            id: pageLoader
            anchors.fill: parent
            focus: true
            // While it enters, the page is drawn once into a picture that each frame only scales
            // and fades: text drawn at a new scale every frame is rasterised anew each time (the
            // emoji, pictures in a colour font, decoded anew: a quarter of a second of the panel's
            // thread for the emoji page).
            layer.enabled: enter.running
            layer.smooth: true
            Component.onCompleted: sourceComponent = content.pageComponent()
        }

        // A new page (or another tool's page) replaces the old one, which goes first, and enters
        // scaled from the centre (the grid from its top) and faded in.
        Connections {
            target: content
            function onPageKeyChanged() {
                content.keepComposedWord();
                pageLoader.active = false;
                pageLoader.sourceComponent = content.pageComponent();
                pageLoader.transformOrigin = content.pageKind === "tools" ? Item.Top : Item.Center;
                pageLoader.active = true;
                enter.restart();
            }
        }
        ParallelAnimation {
            id: enter
            NumberAnimation {
                target: pageLoader
                property: "opacity"
                from: 0
                to: 1
                duration: NotchLayout.springDuration(0.25, 0.85)
                easing: NotchLayout.springEasing(0.25, 0.85)
            }
            NumberAnimation {
                target: pageLoader
                property: "scale"
                from: content.pageKind === "tool" ? 0.97 : (content.pageKind === "tools" ? 0.95 : 0.8)
                to: 1
                duration: NotchLayout.springDuration(0.34, 0.8)
                easing: NotchLayout.springEasing(0.34, 0.8)
            }
        }
    }

    // A word an input method is still composing on the page about to go is kept: committed while
    // its field is still there to take it. An input method that drops the word when the program
    // asks for the commit (fcitx5) leaves it to the field, which takes the word as it stands.
    function keepComposedWord() {
        const field = content.Window.activeFocusItem;
        const composing = field !== null && field.inputMethodComposing === true;
        const word = composing ? field.preeditText : "";
        const before = composing ? field.text : "";
        Qt.inputMethod.commit();
        if (composing && word.length > 0 && field.text === before)
            field.insert(field.cursorPosition, word);
    }

    // The page the page kind asks for.
    function pageComponent() {
        switch (pageKind) {
        case "menu": return menuPage;
        case "tools": return toolsPage;
        case "settings": return settingsPage;
        case "search": return searchPage;
        }
        return toolPage;
    }

    Component {
        id: menuPage
        NotchMenuView {
            vm: content.vm
            tools: content.tools
            updater: content.services.updater
            services: content.services
        }
    }

    Component {
        id: toolsPage
        NotchToolsView {
            vm: content.vm
            tools: content.tools
        }
    }

    Component {
        id: settingsPage
        PanelPageLoader {
            focus: true
            pageName: "settings"
            shown: content.shown
            services: content.services
            vm: content.vm
            standInSymbol: "gearshape"
            standInTitle: qsTr("Settings")
        }
    }

    Component {
        id: searchPage
        PanelPageLoader {
            focus: true
            pageName: "search"
            shown: content.shown
            services: content.services
            vm: content.vm
            standInSymbol: "magnifyingglass"
            standInTitle: qsTr("Quick Search")
        }
    }

    // The selected tool's page; it is built anew for every tool.
    Component {
        id: toolPage
        PanelPageLoader {
            focus: true
            objectName: "toolPage_" + tool.rawValue
            // The tool this page was built for.
            readonly property tool tool: content.selectedTool
            pageName: tool.rawValue
            shown: content.shown
            services: content.services
            vm: content.vm
            standInSymbol: tool.symbol
            standInTitle: tool.title
        }
    }
}
