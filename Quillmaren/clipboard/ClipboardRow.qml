import QtQuick
import Quillmaren

// The inside of one listed clip, one button 54 high: the clip's icon (its symbol on a tile, an
// image's thumbnail, the icon of a file's type), its title and second line, and at the trailing
// end the copied mark, the red trash while a click would delete, or the shortcut hint over the
// age. What a click does is the page's (`clicked`).
RowButtonStyle {
    id: row

    // The row's texts and pictures, from the page's rows (ClipboardPage).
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
    // The Option key is held: a click would delete the clip.
    property bool deleting: false
    // The clip carries the page's copied mark.
    property bool justCopied: false
    property string copiedMark
    property string clickHelp

    objectName: "clipboardRow"
    Accessible.name: title
    Accessible.description: subtitle
    // The page gives the row its width.
    implicitWidth: 300
    implicitHeight: 54
    isSelected: false

    HelpTag { text: row.clickHelp; hovered: row.hovered && !accessory.hovered; pressed: row.pressed }

    Item {
        width: row.width
        height: 54

        // The green wash of the copied mark.
        Rectangle {
            anchors.fill: parent
            radius: 8
            antialiasing: true
            color: "#34c759"
            opacity: row.justCopied ? 0.14 : 0
            Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
        }

        Item {
            id: icon
            objectName: "clipIcon"
            x: 6
            anchors.verticalCenter: parent.verticalCenter
            width: 34
            height: 34
            // A source without a picture loads as one clear pixel.
            readonly property bool showsThumbnail: thumbnail.status === RoundedPicture.Ready && thumbnail.implicitWidth > 1
            readonly property bool showsFileIcon: fileIcon.status === Image.Ready && fileIcon.implicitWidth > 1
            readonly property bool showsPicture: showsThumbnail || showsFileIcon

            Rectangle {
                objectName: "clipSymbolTile"
                anchors.fill: parent
                visible: !icon.showsPicture
                radius: 7
                antialiasing: true
                color: Design.surfaceFill
                SymbolImage {
                    objectName: "clipSymbol"
                    anchors.centerIn: parent
                    symbol: row.symbol
                    size: 15
                    font.weight: Font.Medium
                    color: row.symbolColor === "secondary" ? Design.secondaryForeground
                                                           : Design.standardColor(row.symbolColor)
                }
            }

            RoundedPicture {
                id: thumbnail
                objectName: "clipThumbnail"
                anchors.fill: parent
                visible: icon.showsThumbnail
                source: row.thumbnailSource
                radius: 7
            }
            // The thumbnail's thin inner border.
            Rectangle {
                anchors.fill: parent
                visible: icon.showsThumbnail
                radius: 7
                antialiasing: true
                color: "transparent"
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.12)
            }

            Image {
                id: fileIcon
                objectName: "clipFileIcon"
                anchors.fill: parent
                visible: icon.showsFileIcon
                source: row.fileIconSource
                asynchronous: true
                fillMode: Image.PreserveAspectFit
                smooth: true
            }
        }

        Column {
            id: texts
            anchors.left: icon.right
            anchors.leftMargin: 10
            anchors.right: accessory.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1

            OutsideText {
                objectName: "clipTitle"
                width: parent.width
                text: row.title
                maximumLineCount: row.titleLines
                wrapMode: row.titleLines > 1 ? Text.Wrap : Text.NoWrap
                elide: Text.ElideRight
                color: Design.primaryForeground
                font.pixelSize: Design.textSize("callout")
            }
            OutsideText {
                objectName: "clipSubtitle"
                visible: row.subtitle !== ""
                width: parent.width
                text: row.subtitle
                maximumLineCount: 1
                elide: Text.ElideRight
                color: Design.secondaryForeground
                font.pixelSize: Design.textSize("caption")
            }
        }

        Item {
            id: accessory
            readonly property bool hovered: hint.hovered || age.hovered
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(copied.visible ? copied.implicitWidth : 0, trash.visible ? trash.implicitWidth : 0,
                            details.visible ? details.implicitWidth : 0)
            height: Math.max(copied.implicitHeight, details.implicitHeight)

            Row {
                id: copied
                objectName: "copiedMark"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: row.justCopied
                spacing: 3
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "checkmark.circle.fill"
                    size: Design.textSize("footnote")
                    color: Design.standardColor("green")
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.copiedMark
                    textFormat: Text.PlainText
                    color: Design.standardColor("green")
                    font.pixelSize: Design.textSize("footnote")
                    font.weight: Design.semibold(text)
                }
            }

            SymbolImage {
                id: trash
                objectName: "deleteMark"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: !row.justCopied && row.hovered && row.deleting
                symbol: "trash"
                color: Design.standardColor("red")
            }

            Column {
                id: details
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: !copied.visible && !trash.visible
                spacing: 5

                Rectangle {
                    id: hintBox
                    objectName: "shortcutHint"
                    readonly property string text: row.shortcutHint
                    anchors.right: parent.right
                    visible: row.shortcutHint !== ""
                    width: hintText.implicitWidth + 10
                    height: hintText.implicitHeight + 2
                    radius: 4
                    antialiasing: true
                    color: Design.surfaceFill
                    Text {
                        id: hintText
                        anchors.centerIn: parent
                        text: row.shortcutHint
                        textFormat: Text.PlainText
                        color: Design.secondaryForeground
                        font.pixelSize: Design.textSize("caption2")
                        font.weight: Font.Medium
                    }
                    HoverHandler { id: hint }
                    HelpTag { text: row.shortcutHelp; hovered: hint.hovered; pressed: row.pressed }
                }

                Row {
                    objectName: "ageLine"
                    anchors.right: parent.right
                    spacing: 4
                    Image {
                        id: appIcon
                        objectName: "sourceAppIcon"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: status === Image.Ready && implicitWidth > 1
                        width: 12
                        height: 12
                        source: row.appIconSource
                        asynchronous: true
                        smooth: true
                        opacity: 0.6
                    }
                    Text {
                        objectName: "clipAge"
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.ageText
                        textFormat: Text.PlainText
                        color: Design.tertiaryForeground
                        font.pixelSize: Design.textSize("caption2")
                    }
                    HoverHandler { id: age }
                    HelpTag { text: row.ageHelp; hovered: age.hovered; pressed: row.pressed }
                }
            }
        }
    }
}
