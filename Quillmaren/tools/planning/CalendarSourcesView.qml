import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quillmaren

// The places calendar files are read from, behind the permission card's settings button: the
// switch that lets the program read calendar files, each place with what it holds (and a button
// to remove it), and buttons to add a folder or a single calendar file. The page that shows it
// reads the places again when it does.
Item {
    id: view

    required property CalendarSources sources
    signal done()

    objectName: "calendarSourcesView"

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                Layout.fillWidth: true
                text: qsTr("Calendar Files")
                textFormat: Text.PlainText
                color: Design.primaryForeground
                font.pixelSize: Design.textSize("subheadline")
                font.weight: Design.semibold(text)
            }
            ChipStyle {
                objectName: "readingAllowedChip"
                isSelected: view.sources.readingAllowed
                text: view.sources.readingAllowed ? qsTr("Reading Allowed") : qsTr("Reading Off")
                textSize: Design.textSize("footnote")
                onClicked: view.sources.readingAllowed = !view.sources.readingAllowed
            }
            ChipStyle {
                objectName: "sourcesDoneButton"
                text: qsTr("Done")
                textSize: Design.textSize("footnote")
                onClicked: view.done()
            }
        }

        ListView {
            id: list
            objectName: "sourcesList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 2
            model: view.sources.places
            delegate: Rectangle {
                id: place
                required property var modelData
                width: ListView.view.width
                height: 30
                radius: 8
                color: Design.surfaceFill

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 4
                    spacing: 8
                    SymbolImage {
                        symbol: "folder"
                        size: 13
                        color: place.modelData.problem ? Design.tertiaryForeground : Design.secondaryForeground
                    }
                    OutsideText {
                        Layout.fillWidth: true
                        text: place.modelData.displayPath
                        elide: Text.ElideMiddle
                        color: Design.primaryForeground
                        font.pixelSize: Design.textSize("callout")
                    }
                    Text {
                        text: place.modelData.status
                        textFormat: Text.PlainText
                        color: place.modelData.problem ? Design.tertiaryForeground : Design.secondaryForeground
                        font.pixelSize: Design.textSize("caption")
                    }
                    IconButtonStyle {
                        objectName: "removePlace"
                        width: 22
                        height: 22
                        Accessible.name: qsTr("Remove")
                        SymbolImage { symbol: "xmark"; size: 10 }
                        onClicked: view.sources.remove(place.modelData.path)
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            ChipStyle {
                objectName: "addFolderButton"
                text: qsTr("Add Folder…")
                textSize: Design.textSize("footnote")
                onClicked: view.sources.choose(true)
            }
            ChipStyle {
                objectName: "addFileButton"
                text: qsTr("Add Calendar File…")
                textSize: Design.textSize("footnote")
                onClicked: view.sources.choose(false)
            }
            Item { Layout.fillWidth: true }
        }
    }
}
