import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Quillmaren

// Quick search: one field over one list of the enabled tools, a few actions and the installed
// applications (QuickSearchPage decides what is listed and what each row does). Return runs the
// selected row, the arrow keys move the selection, a click runs a row; Escape is the panel's.
// The query, the selection and the scroll offset stay in the search session. Every showing puts
// the keyboard focus in the field (and the page's description asks the catalogue to look for new
// applications).
Item {
    id: page

    required property NotchViewModel vm
    required property ToolSession session
    required property ToolSettings tools
    required property TimerService timers
    required property CaptureService capture
    required property AppCatalog apps
    // Whether the panel shows the page; a page hosted on its own counts as shown.
    property bool shown: true

    objectName: "quickSearchPage"

    QuickSearchPage {
        id: search
        vm: page.vm
        session: page.session
        tools: page.tools
        timers: page.timers
        capture: page.capture
        apps: page.apps
    }

    Component.onCompleted: if (shown) field.forceActiveFocus()
    onShownChanged: if (shown) field.forceActiveFocus()

    Connections {
        target: search
        function onScrollRequested(row, toTop) {
            list.positionViewAtIndex(row, toTop ? ListView.Beginning : ListView.Center);
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        GlassField {
            // The layout gives the width; the content follows it.
            implicitWidth: 0
            Layout.fillWidth: true

            SymbolImage {
                id: searchSymbol
                anchors.verticalCenter: parent.verticalCenter
                symbol: "magnifyingglass"
                size: Design.textSize("callout")
                color: Design.secondaryForeground
            }
            PlainTextField {
                id: field
                objectName: "quickSearchField"
                anchors.left: searchSymbol.right
                anchors.leftMargin: 8
                anchors.right: escLabel.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                placeholder: qsTr("Search tools, actions and apps…")
                text: page.session.query
                onTextChanged: page.session.query = text
                Accessible.name: qsTr("Search tools, actions and apps")
                Keys.onReturnPressed: search.runSelected()
                Keys.onEnterPressed: search.runSelected()
                Keys.onDownPressed: search.moveSelection(1)
                Keys.onUpPressed: search.moveSelection(-1)
            }
            Text {
                id: escLabel
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("esc")
                textFormat: Text.PlainText
                color: Design.tertiaryForeground
                font.pixelSize: Design.textSize("caption")
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: list
                objectName: "quickSearchList"
                anchors.fill: parent
                visible: search.count > 0
                clip: true
                spacing: 2
                boundsBehavior: Flickable.StopAtBounds
                model: search
                RememberScroll.session: page.session
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

                delegate: T.AbstractButton {
                    id: row

                    required property string entryId
                    required property string title
                    required property string symbol
                    required property string iconSource
                    readonly property bool selected: entryId === search.selectedEntryID

                    objectName: "quickSearchRow_" + entryId
                    width: ListView.view.width
                    height: 34
                    padding: 0
                    focusPolicy: Qt.NoFocus
                    Accessible.name: title
                    Accessible.selectable: true
                    Accessible.selected: selected
                    Accessible.onPressAction: clicked()
                    onClicked: search.run(entryId)

                    background: Rectangle {
                        radius: 8
                        antialiasing: true
                        color: row.selected ? Design.selectedFill : "transparent"
                    }
                    contentItem: Item {
                        Item {
                            id: iconFrame
                            x: 10
                            width: 22
                            height: parent.height

                            Image {
                                objectName: "rowIcon"
                                anchors.centerIn: parent
                                visible: row.iconSource !== ""
                                width: 20
                                height: 20
                                source: row.iconSource
                                sourceSize: Qt.size(2 * 20, 2 * 20)
                                fillMode: Image.PreserveAspectFit
                                smooth: true
                                mipmap: true
                            }
                            SymbolImage {
                                objectName: "rowSymbol"
                                anchors.centerIn: parent
                                visible: row.iconSource === ""
                                symbol: row.symbol
                                size: Design.textSize("callout")
                            }
                        }
                        OutsideText {
                            objectName: "rowTitle"
                            anchors.left: iconFrame.right
                            anchors.leftMargin: 10
                            anchors.right: returnSymbol.left
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.title
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: Design.primaryForeground
                            font.pixelSize: Design.textSize("callout")
                        }
                        SymbolImage {
                            id: returnSymbol
                            objectName: "rowReturn"
                            anchors.right: parent.right
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            visible: row.selected
                            symbol: "return"
                            size: Design.textSize("callout")
                            color: Design.secondaryForeground
                        }
                    }
                }
            }

            EmptyState {
                objectName: "quickSearchEmpty"
                anchors.fill: parent
                visible: search.count === 0
                symbol: "magnifyingglass"
                title: qsTr("No matches")
                message: qsTr("Try a tool, an action like timer, or an app name.")
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Text {
                text: qsTr("↑ ↓ Navigate · Return Open · Esc Back")
                textFormat: Text.PlainText
                color: Design.tertiaryForeground
                font.pixelSize: Design.textSize("caption")
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Text {
                text: qsTr("Ctrl+K")
                textFormat: Text.PlainText
                color: Design.tertiaryForeground
                font.pixelSize: Design.textSize("caption")
            }
        }
    }
}
