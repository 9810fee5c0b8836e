import QtQuick
import QtQuick.Controls
import Quillmaren

// The now-playing page: the artwork with the player's icon, the title, artist and album, a
// progress bar that seeks when dragged, and previous, play/pause and next. Without a track it
// says whether nothing plays or the players cannot be reached. (While it is on screen the services
// container keeps the now-playing adapter running: the panel tells it when the page comes and goes.)
Item {
    id: page

    required property NowPlayingService nowPlaying
    // Whether the panel shows the page; a page hosted on its own counts as shown.
    property bool shown: true

    readonly property alias model: model

    objectName: "nowPlayingView"

    NowPlayingViewModel {
        id: model
        service: page.nowPlaying
        shown: page.shown
    }

    EmptyState {
        objectName: "nowPlayingEmpty"
        anchors.fill: parent
        visible: !model.hasTrack
        symbol: model.emptySymbol
        title: model.emptyTitle
        message: model.emptyMessage
    }

    Row {
        objectName: "nowPlayingPlayer"
        anchors.fill: parent
        visible: model.hasTrack
        spacing: 16

        // The artwork, or a note, with the player's icon in its corner.
        Item {
            id: artworkBlock
            width: 100
            height: 100
            anchors.verticalCenter: parent.verticalCenter

            Rectangle {
                anchors.fill: parent
                radius: 10
                antialiasing: true
                color: Qt.rgba(1, 1, 1, 0.1)
            }
            RoundedPicture {
                objectName: "artwork"
                anchors.fill: parent
                visible: page.nowPlaying.artworkSource !== ""
                source: page.nowPlaying.artworkSource
                radius: 10
            }
            SymbolImage {
                objectName: "artworkPlaceholder"
                anchors.centerIn: parent
                visible: page.nowPlaying.artworkSource === ""
                symbol: "music.note"
                size: Design.textSize("title")
                color: Design.secondaryForeground
            }
            Image {
                objectName: "appIcon"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 4
                width: 22
                height: 22
                visible: page.nowPlaying.appIconSource !== ""
                source: page.nowPlaying.appIconSource
                smooth: true
            }
        }

        Item {
            id: info
            width: parent.width - artworkBlock.width - parent.spacing
            height: artworkBlock.height + 24
            anchors.verticalCenter: parent.verticalCenter

            Column {
                id: texts
                width: parent.width
                spacing: 2

                OutsideText {
                    objectName: "trackTitle"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    width: parent.width
                    text: model.title
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Design.primaryForeground
                    font.pixelSize: Design.textSize("headline")
                    font.weight: Font.Bold
                }
                OutsideText {
                    objectName: "trackArtist"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    width: parent.width
                    visible: model.artist !== ""
                    text: model.artist
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Design.secondaryForeground
                    font.pixelSize: Design.textSize("callout")
                }
                OutsideText {
                    objectName: "trackAlbum"
                    width: parent.width
                    visible: model.album !== ""
                    text: model.album
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Design.tertiaryForeground
                    font.pixelSize: Design.textSize("footnote")
                }
            }

            Column {
                anchors.bottom: parent.bottom
                width: parent.width
                spacing: 6

                // The progress: elapsed time, the bar, the length.
                Row {
                    width: parent.width
                    height: 16
                    spacing: 8

                    Text {
                        id: elapsedLabel
                        objectName: "elapsedLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        // As wide as its widest text, so that the bar keeps its length while it counts.
                        width: Math.max(implicitWidth, widestElapsed.implicitWidth)
                        horizontalAlignment: Text.AlignRight
                        text: model.elapsedText
                        textFormat: Text.PlainText
                        color: Design.secondaryForeground
                        font.pixelSize: Design.textSize("caption")
                    }
                    Item {
                        id: bar
                        objectName: "progressBar"
                        width: parent.width - elapsedLabel.width - totalLabel.width - 2 * parent.spacing
                        height: 16

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width
                            height: 5
                            radius: 2.5
                            color: Qt.rgba(1, 1, 1, 0.2)
                        }
                        Rectangle {
                            objectName: "progressFill"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(4, bar.width * model.fraction)
                            height: 5
                            radius: 2.5
                            color: "white"
                        }
                        MouseArea {
                            objectName: "progressArea"
                            anchors.fill: parent
                            onPressed: (mouse) => model.drag(mouse.x, width)
                            onPositionChanged: (mouse) => model.drag(mouse.x, width)
                            onReleased: (mouse) => model.release(mouse.x, width)
                            onCanceled: model.cancelDrag()
                        }
                    }
                    Text {
                        id: totalLabel
                        objectName: "totalLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: model.totalText
                        textFormat: Text.PlainText
                        color: Design.secondaryForeground
                        font.pixelSize: Design.textSize("caption")
                    }
                    Text {
                        id: widestElapsed
                        visible: false
                        text: model.totalText.replace(/[0-9]/g, "0")
                        font.pixelSize: Design.textSize("caption")
                    }
                }

                // Previous, play/pause, next.
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 24

                    Repeater {
                        model: [
                            { name: "previous", symbol: "backward.fill", size: 16, help: qsTr("Previous") },
                            { name: "playPause", symbol: page.model.playSymbol, size: 20, help: page.model.playHelp },
                            { name: "next", symbol: "forward.fill", size: 16, help: qsTr("Next") }
                        ]
                        PressScaleStyle {
                            id: transport
                            required property var modelData
                            objectName: "transport_" + modelData.name
                            anchors.verticalCenter: parent.verticalCenter
                            Accessible.name: modelData.help
                            HelpTag { text: transport.modelData.help; hovered: transport.hovered; pressed: transport.pressed }
                            onClicked: {
                                if (modelData.name === "previous")
                                    page.model.previous();
                                else if (modelData.name === "next")
                                    page.model.next();
                                else
                                    page.model.togglePlayPause();
                            }
                            SymbolImage {
                                symbol: modelData.symbol
                                size: modelData.size
                            }
                        }
                    }
                }
            }
        }
    }
}
