import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Quillmaren

// The emoji tool's page: a search field, the flags filter, what happened to the last emoji and,
// where emoji cannot be pasted straight into other windows, a chip that checks again; below them
// the service's notice when the stored recents could not be read, and a grid of 16 columns with
// the recent emoji first and then the results. A click on an emoji inserts it.
Item {
    id: root

    required property EmojiService emoji
    required property ToolSession session

    objectName: "emojiView"

    EmojiPage {
        id: page
        emoji: root.emoji
        session: root.session
    }

    Column {
        anchors.fill: parent
        spacing: 6

        Row {
            id: header
            width: parent.width
            height: 28
            spacing: 8

            GlassField {
                id: searchField
                anchors.verticalCenter: parent.verticalCenter
                width: header.width - flagsChip.width - header.spacing
                       - (statusText.visible ? statusText.width + header.spacing : 0)
                       - (insertChip.visible ? insertChip.width + header.spacing : 0)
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
                        objectName: "emojiSearchField"
                        width: parent.width - searchSymbol.width - parent.spacing
                        height: parent.height
                        placeholder: qsTr("Search emoji")
                        text: root.session.query
                        onTextEdited: root.session.query = text
                        focus: true
                    }
                }
            }

            ChipStyle {
                id: flagsChip
                objectName: "flagsChip"
                anchors.verticalCenter: parent.verticalCenter
                isSelected: root.session.onlyFlags
                Accessible.name: qsTr("Flags")
                onClicked: root.session.onlyFlags = !root.session.onlyFlags
                SymbolImage {
                    width: 14
                    symbol: "flag"
                    fill: flagsChip.isSelected
                }
                HelpTag { text: flagsChip.Accessible.name; hovered: flagsChip.hovered; pressed: flagsChip.pressed }
            }

            Row {
                id: statusText
                objectName: "emojiStatus"
                anchors.verticalCenter: parent.verticalCenter
                visible: page.status !== ""
                readonly property string text: page.status
                Repeater {
                    model: page.statusPieces
                    Text {
                        required property string modelData
                        required property int index
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData
                        textFormat: Text.PlainText
                        color: Design.secondaryForeground
                        font.family: index === 1 ? page.fontFamily : Qt.application.font.family
                        font.pixelSize: Design.textSize("footnote")
                    }
                }
            }

            ChipStyle {
                id: insertChip
                objectName: "insertDirectlyChip"
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.emoji.canInsertDirectly
                text: qsTr("Insert Directly…")
                textSize: Design.textSize("callout")
                onClicked: root.emoji.checkDirectInsertion()
                HelpTag {
                    text: qsTr("Quillmaren pastes emoji into the window you're using with synthetic key presses, which need the XTEST extension of the X server. Without it, emoji are copied.")
                    hovered: insertChip.hovered
                    pressed: insertChip.pressed
                }
            }
        }

        NoticeText {
            id: notice
            objectName: "emojiNotice"
            width: parent.width
            text: root.emoji.notice
        }

        GridView {
            id: grid
            objectName: "emojiGrid"
            width: parent.width
            height: parent.height - header.height - parent.spacing
                    - (notice.visible ? notice.height + parent.spacing : 0)
            clip: true
            model: page
            // 16 flexible columns, each at least 28 wide, 2 apart; rows 2 apart.
            cellWidth: Math.max(28 + 2, Math.floor((width + 2) / 16))
            cellHeight: 30 + 2
            boundsBehavior: Flickable.StopAtBounds
            // Cells are made for the rows in sight and the next row only: each is a button with a
            // colour glyph, and the toolkit's default reserve (ten rows more) made building the page
            // take half a second.
            cacheBuffer: cellHeight
            RememberScroll.session: root.session
            ScrollBar.vertical: ScrollBar {}

            // The cell the pointer rests on, its help, and the box of its emoji that the tag
            // stands over; one help tag serves every cell.
            property T.AbstractButton tagOwner: null
            property Item tagAnchor: null
            property string tagText: ""

            HelpTag {
                objectName: "emojiHelpTag"
                parent: grid.tagAnchor ?? grid
                text: grid.tagText
                hovered: grid.tagOwner !== null
                pressed: grid.tagOwner ? grid.tagOwner.pressed : false
            }

            delegate: Item {
                id: cell
                required property string emoji
                required property string help
                required property bool isRecent
                width: grid.cellWidth
                height: grid.cellHeight

                IconButtonStyle {
                    id: button
                    objectName: cell.isRecent ? "recentCell" : "resultCell"
                    Accessible.name: cell.emoji
                    Accessible.description: cell.help
                    anchors.centerIn: parent
                    width: 32
                    height: 30
                    onClicked: root.emoji.insert(cell.emoji)
                    onHoveredChanged: {
                        if (hovered) {
                            grid.tagText = cell.help;
                            grid.tagAnchor = glyph.parent;
                            grid.tagOwner = button;
                        } else if (grid.tagOwner === button) {
                            grid.tagOwner = null;
                            grid.tagAnchor = null;
                        }
                    }
                    Text {
                        id: glyph
                        objectName: "emojiGlyph"
                        text: cell.emoji
                        textFormat: Text.PlainText
                        font.family: page.fontFamily
                        font.pixelSize: 22
                        color: Design.primaryForeground
                    }
                }
            }
        }
    }
}
