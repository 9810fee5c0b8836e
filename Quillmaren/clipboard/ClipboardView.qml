import QtQuick
import QtQuick.Layouts
import Quillmaren

// The clipboard tool's clipPage. Without access to the clipboard it shows only the access card;
// with the snippets switch on, the search and the saved snippets; otherwise the clip history: a
// header (search, kind filter, favourites, snippets switch, the settings menu and, while there are
// clips, the clear button), the selection bar, the undo bar, the paused banner and the status
// line as they apply, and the list of clips or an empty state. Everything it says and lists comes
// from ClipboardPage.
//
// What the user does with the clips (clicks, selection, the clip and settings menus, Ctrl+1..9)
// is ClipActions; the snippets are SnippetsView.
Item {
    id: root

    required property ClipboardService clipboard
    required property AppCatalog apps
    // What the digit keys type, for Ctrl+1..9 on layouts that type the digits with Shift.
    required property DigitKeys digitKeys
    required property NotchViewModel vm
    required property ToolSession session
    // Whether the panel shows the page (a page hosted on its own counts as shown): what is
    // relative to now, such as the rows' ages, is current only while it does.
    property bool shown: true

    // The clicks, selection and menus of the page (the gallery and the tests reach them here).
    readonly property alias actions: clipActions
    // The clip that shows the copied mark, "" for none.
    readonly property string copiedID: clipActions.copiedID
    // The clip under the pointer, "" for none.
    property string hoveredID: ""

    // The settings menu button and a row's clip menu button (or the row, on a secondary click)
    // ask for their menus.
    signal settingsMenuRequested(Item button)
    signal clipMenuRequested(string clipId, Item button)

    objectName: "clipboardView"

    ClipboardPage {
        id: clipPage
        // The list and the ages are kept current while the panel shows the page.
        shown: root.shown && root.clipboard.pageShown
        clipboard: root.clipboard
        session: root.session
        apps: root.apps
        selectedIDs: clipActions.selection
        pasteOnClick: clipActions.pasteOnClick
    }

    ClipActions {
        id: clipActions
        clipboard: root.clipboard
        listedIDs: clipPage.actionIDs
        optionKeyPressed: root.vm.optionKeyPressed
    }

    onSettingsMenuRequested: (button) => {
        settingsMenu.active = true;
        settingsMenu.item.openUnder(button);
    }
    // From the row's menu button under it, from a secondary click on the row at the pointer.
    onClipMenuRequested: (clipId, button) => {
        clipMenu.clipId = clipId;
        if (button)
            clipMenu.openUnder(button);
        else
            clipMenu.openAtPointer();
    }

    // Made when first asked for: its dozens of entries are no part of showing the page.
    Loader {
        id: settingsMenu
        active: false
        sourceComponent: ClipboardSettingsMenu {
            clipboard: root.clipboard
            actions: clipActions
            bounds: root
        }
    }
    ClipMenu {
        id: clipMenu
        actions: clipActions
        bounds: root
    }

    // Ctrl+1..9 paste the listed clips, only while the history shows.
    ListShortcuts {
        digitKeys: root.digitKeys
        enabled: clipPage.showsHistory
        onActivated: (number) => clipActions.pasteListed(number)
    }

    // 1. The access card, made only while it shows (as the bars below: most showings of the
    // page need none of them).
    Loader {
        anchors.fill: parent
        active: clipPage.showsAccessCard
        visible: active
        sourceComponent: EmptyState {
            objectName: "accessCard"
            symbol: "lock.shield"
            title: clipPage.accessTitle
            message: qsTr("Your desktop asks before apps read the clipboard in the background. Allow Quillmaren to read it, then check again. History stays on this computer.")
            ChipStyle {
                objectName: "allowAccessButton"
                visible: clipPage.offersAllowAccess
                text: qsTr("Allow Access…")
                textSize: Design.textSize("callout")
                onClicked: clipPage.allowAccess()
            }
            ChipStyle {
                objectName: "checkAgainButton"
                text: qsTr("Check Again")
                textSize: Design.textSize("callout")
                onClicked: clipPage.refreshAccess()
            }
        }
    }

    // 2 and 3: the snippets or the history, under one header.
    ColumnLayout {
        id: content
        anchors.fill: parent
        visible: !clipPage.showsAccessCard
        spacing: 8

        RowLayout {
            id: header
            objectName: "clipboardHeader"
            Layout.fillWidth: true
            Layout.preferredHeight: 28
            spacing: 8

            GlassField {
                id: searchField
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                Row {
                    anchors.fill: parent
                    spacing: 4
                    SymbolImage {
                        id: searchSymbol
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "magnifyingglass"
                        color: Design.secondaryForeground
                    }
                    PlainTextField {
                        objectName: "clipboardSearchField"
                        width: parent.width - searchSymbol.width - parent.spacing
                        height: parent.height
                        placeholder: clipPage.searchPrompt
                        text: root.session.query
                        onTextEdited: root.session.query = text
                    }
                }
            }

            FilterBar {
                Layout.alignment: Qt.AlignVCenter
                visible: clipPage.showsHistory
                page: clipPage
            }

            ChipStyle {
                id: favouritesButton
                objectName: "favoritesButton"
                Layout.alignment: Qt.AlignVCenter
                visible: clipPage.showsHistory
                isSelected: root.session.pinnedOnly
                Accessible.name: qsTr("Favorites only")
                onClicked: root.session.pinnedOnly = !root.session.pinnedOnly
                SymbolImage { symbol: "pin"; fill: favouritesButton.isSelected }
                HelpTag { text: qsTr("Favorites only"); hovered: favouritesButton.hovered; pressed: favouritesButton.pressed }
            }

            ChipStyle {
                id: snippetsButton
                objectName: "snippetsButton"
                Layout.alignment: Qt.AlignVCenter
                isSelected: root.session.showSnippets
                Accessible.name: qsTr("Snippets")
                onClicked: root.session.showSnippets = !root.session.showSnippets
                SymbolImage { symbol: "bookmark"; fill: snippetsButton.isSelected }
                HelpTag { text: qsTr("Snippets"); hovered: snippetsButton.hovered; pressed: snippetsButton.pressed }
            }

            IconButtonStyle {
                id: settingsMenuButton
                objectName: "settingsMenuButton"
                Layout.alignment: Qt.AlignVCenter
                visible: clipPage.showsHistory
                implicitWidth: 24
                implicitHeight: 24
                Accessible.name: qsTr("Clipboard actions")
                onClicked: root.settingsMenuRequested(settingsMenuButton)
                SymbolImage { symbol: "ellipsis"; size: 14; font.weight: Font.DemiBold }
                HelpTag { text: qsTr("Clipboard actions"); hovered: settingsMenuButton.hovered; pressed: settingsMenuButton.pressed }
            }

            IconButtonStyle {
                id: clearButton
                objectName: "clearButton"
                Layout.alignment: Qt.AlignVCenter
                visible: clipPage.showsHistory && clipPage.hasHistory
                implicitWidth: 28
                implicitHeight: 24
                Accessible.name: qsTr("Clear unpinned clips")
                onClicked: root.clipboard.clearUnpinned()
                SymbolImage { symbol: "trash"; color: Design.secondaryForeground }
                HelpTag { text: qsTr("Clear unpinned clips"); hovered: clearButton.hovered; pressed: clearButton.pressed }
            }
        }

        // The snippets (built over this place while they show).
        Item {
            id: snippetsArea
            objectName: "snippetsArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: clipPage.showsSnippets

            Loader {
                anchors.fill: parent
                active: clipPage.showsSnippets
                sourceComponent: SnippetsView {
                    clipboard: root.clipboard
                    digitKeys: root.digitKeys
                    query: root.session.query
                    pasteOnClick: clipActions.pasteOnClick
                    menuBounds: root
                }
            }
        }

        // The selection bar.
        Loader {
            Layout.fillWidth: true
            active: clipPage.showsHistory && clipPage.selectedIDs.length > 0
            visible: active
            sourceComponent: RowLayout {
                objectName: "selectionBar"
                spacing: 6
                Text {
                    objectName: "selectionCount"
                    Layout.alignment: Qt.AlignVCenter
                    text: clipPage.selectionText
                    textFormat: Text.PlainText
                    color: Design.secondaryForeground
                    font.pixelSize: Design.textSize("caption")
                }
                Item { Layout.fillWidth: true }
                Row {
                    objectName: "selectionActions"
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 6
                    SelectionActions { actions: clipActions }
                }
                IconButtonStyle {
                    id: clearSelectionButton
                    objectName: "clearSelectionButton"
                    Layout.alignment: Qt.AlignVCenter
                    implicitWidth: 24
                    implicitHeight: 24
                    Accessible.name: qsTr("Clear selection")
                    onClicked: clipActions.clearSelection()
                    SymbolImage { symbol: "xmark" }
                    HelpTag { text: qsTr("Clear selection"); hovered: clearSelectionButton.hovered; pressed: clearSelectionButton.pressed }
                }
            }
        }

        Loader {
            Layout.fillWidth: true
            active: clipPage.showsHistory && clipPage.undoMessage !== ""
            visible: active
            sourceComponent: UndoBar {
                objectName: "undoBar"
                message: clipPage.undoMessage
                onUndo: root.clipboard.undoDelete()
            }
        }

        Loader {
            Layout.fillWidth: true
            active: clipPage.showsHistory && clipPage.showsPausedBanner
            visible: active
            sourceComponent: RowLayout {
                objectName: "pausedBanner"
                Row {
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 4
                    SymbolImage {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "pause.circle.fill"
                        size: Design.textSize("caption")
                        color: Design.standardColor("orange")
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Clipboard capture paused")
                        textFormat: Text.PlainText
                        color: Design.standardColor("orange")
                        font.pixelSize: Design.textSize("caption")
                    }
                }
                Item { Layout.fillWidth: true }
                ChipStyle {
                    objectName: "resumeButton"
                    Layout.alignment: Qt.AlignVCenter
                    text: qsTr("Resume")
                    textSize: Design.textSize("caption")
                    onClicked: root.clipboard.capturePaused = false
                }
            }
        }

        Loader {
            Layout.fillWidth: true
            active: clipPage.showsHistory && clipPage.statusMessage !== ""
            visible: active
            sourceComponent: RowLayout {
                objectName: "statusLine"
                Text {
                    objectName: "statusMessage"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    text: clipPage.statusMessage
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Design.secondaryForeground
                    font.pixelSize: Design.textSize("caption")
                }
                Text {
                    objectName: "enableDirectPasteButton"
                    Layout.alignment: Qt.AlignVCenter
                    visible: clipPage.offersDirectPaste
                    text: qsTr("Enable Direct Paste…")
                    textFormat: Text.PlainText
                    color: Design.accentColor
                    opacity: directPasteArea.pressed ? 0.6 : 1
                    font.pixelSize: Design.textSize("caption")
                    MouseArea {
                        id: directPasteArea
                        anchors.fill: parent
                        onClicked: root.clipboard.requestAccessibility()
                    }
                }
            }
        }

        // The list, or what stands in for it.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: clipPage.showsHistory

            // Made only while nothing is listed, and the list is current: a long history never
            // needs it, not even while the page is built and its list still empty.
            Loader {
                anchors.fill: parent
                active: clipPage.current && clipPage.count === 0
                visible: active
                sourceComponent: EmptyState {
                    objectName: "clipboardEmptyState"
                    symbol: clipPage.emptySymbol
                    title: clipPage.emptyTitle
                    message: clipPage.emptyMessage
                }
            }

            ListView {
                id: list
                objectName: "clipList"
                anchors.fill: parent
                visible: clipPage.count > 0
                clip: true
                spacing: 6
                bottomMargin: 12
                boundsBehavior: Flickable.StopAtBounds
                // Rows are made as they come into view, none ahead of it: opening the page
                // makes only the rows it shows.
                cacheBuffer: 0
                model: clipPage
                RememberScroll.session: root.session

                delegate: Rectangle {
                    id: container
                    required property string clipId
                    required property string title
                    required property int titleLines
                    required property string subtitle
                    required property string symbol
                    required property string symbolColor
                    required property string thumbnailSource
                    required property string fileIconSource
                    required property string appIconSource
                    required property string ageText
                    required property string ageHelp
                    required property string shortcutHint
                    required property string shortcutHelp
                    required property bool isPinned
                    required property bool isSelected
                    readonly property bool hovering: root.hoveredID === clipId

                    objectName: "clipContainer"
                    width: list.width
                    height: 54 + 2 * 5
                    radius: 10
                    antialiasing: true
                    color: hovering || isSelected ? Design.selectedFill : Design.surfaceFill
                    border.width: isSelected ? 1.5 : 0
                    border.color: Qt.rgba(Design.accentColor.r, Design.accentColor.g, Design.accentColor.b, 0.8)

                    HoverHandler {
                        onHoveredChanged: {
                            if (hovered)
                                root.hoveredID = container.clipId;
                            else if (root.hoveredID === container.clipId)
                                root.hoveredID = "";
                        }
                    }
                    TapHandler {
                        acceptedButtons: Qt.RightButton
                        onTapped: root.clipMenuRequested(container.clipId, null)
                    }
                    DragHandler {
                        target: null
                        acceptedButtons: Qt.LeftButton
                        onActiveChanged: if (active) clipPage.drag(container, container.clipId)
                    }

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        anchors.topMargin: 5
                        anchors.bottomMargin: 5
                        spacing: 4

                        ClipboardRow {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 54
                            title: container.title
                            titleLines: container.titleLines
                            subtitle: container.subtitle
                            symbol: container.symbol
                            symbolColor: container.symbolColor
                            thumbnailSource: container.thumbnailSource
                            fileIconSource: container.fileIconSource
                            appIconSource: container.appIconSource
                            ageText: container.ageText
                            ageHelp: container.ageHelp
                            shortcutHint: clipPage.showsHistory ? container.shortcutHint : ""
                            shortcutHelp: container.shortcutHelp
                            deleting: root.vm.optionKeyPressed
                            justCopied: root.copiedID === container.clipId
                            copiedMark: clipPage.copiedMark
                            clickHelp: clipPage.clickHelp
                            onClicked: clipActions.handleClick(container.clipId)
                        }

                        IconButtonStyle {
                            id: pinButton
                            objectName: "pinButton"
                            Layout.alignment: Qt.AlignVCenter
                            implicitWidth: 24
                            implicitHeight: 24
                            opacity: container.isPinned || container.hovering ? 1 : 0.3
                            Accessible.name: container.isPinned ? qsTr("Unpin clip") : qsTr("Pin clip")
                            onClicked: root.clipboard.togglePin(container.clipId)
                            SymbolImage {
                                symbol: "pin"
                                fill: container.isPinned
                                color: container.isPinned ? Design.primaryForeground : Design.secondaryForeground
                            }
                            HelpTag { text: pinButton.Accessible.name; hovered: pinButton.hovered; pressed: pinButton.pressed }
                        }

                        IconButtonStyle {
                            id: menuButton
                            objectName: "clipMenuButton"
                            Layout.alignment: Qt.AlignVCenter
                            implicitWidth: 24
                            implicitHeight: 24
                            opacity: container.hovering ? 1 : 0.5
                            Accessible.name: qsTr("Clip actions")
                            onClicked: root.clipMenuRequested(container.clipId, menuButton)
                            SymbolImage { symbol: "ellipsis"; size: 14; font.weight: Font.DemiBold; color: Design.secondaryForeground }
                            HelpTag { text: qsTr("Clip actions"); hovered: menuButton.hovered; pressed: menuButton.pressed }
                        }
                    }
                }
            }

            // The last 14 points of the list fade out.
            Rectangle {
                anchors.left: list.left
                anchors.right: list.right
                anchors.bottom: list.bottom
                height: 14
                visible: list.visible
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: "black" }
                }
            }
        }
    }
}
