import QtQuick
import QtQuick.Templates as T
import Quillmaren

// A pop-up picker: a small glass capsule showing the selected entry's text and a chevron. A click
// opens the list of entries below it (above it when the list would run past the bottom of
// `bounds`), the selected entry checked; choosing one announces `activated` and closes the list.
// The picker keeps no selection of its own: its owner binds `currentIndex` to the model.
//
//     PopUpPicker { label: qsTr("Focus"); entries: page.focusEntries; currentIndex: page.focusIndex
//                   onActivated: (index) => page.chooseFocus(index) }
T.AbstractButton {
    id: picker

    // The entries, each with a `text` (shown as it stands).
    property var entries: []
    property int currentIndex: -1
    // What is being picked; the picker shows no label of its own, so this names it for
    // accessibility.
    property string label
    // The item the open list stays inside; the picker's window when null.
    property Item bounds: null
    readonly property bool listOpen: list.opened
    readonly property Item windowContent: Window.contentItem

    signal activated(int index)

    readonly property string currentText: currentIndex >= 0 && currentIndex < entries.length
                                          ? entries[currentIndex].text : ""

    implicitWidth: face.implicitWidth + 2 * 9
    implicitHeight: 22
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.ComboBox
    Accessible.name: label
    Accessible.description: currentText

    background: GlassMaterial {
        radius: height / 2
        interactive: true
    }
    contentItem: Item {
        Row {
            id: face
            anchors.centerIn: parent
            spacing: 4
            Text {
                objectName: "pickerText"
                anchors.verticalCenter: parent.verticalCenter
                text: picker.currentText
                textFormat: Text.PlainText
                color: Design.primaryForeground
                font.pixelSize: Design.textSize("callout")
            }
            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "chevron.down"
                size: 9
                color: Design.secondaryForeground
            }
        }
    }

    onClicked: list.opened ? list.close() : list.open()

    FontMetrics {
        id: metrics
        font.pixelSize: Design.textSize("callout")
    }

    T.Popup {
        id: list
        objectName: "pickerList"

        readonly property real rowHeight: 22
        readonly property real listHeight: picker.entries.length * rowHeight + topPadding + bottomPadding
        // Below the picker where the list fits inside the bounds, else above where it fits
        // there; where neither side has room, as low as the window allows without leaving it
        // (a list above the window's top could not be reached).
        readonly property real placedY: {
            const below = picker.height + 4;
            const above = -listHeight - 4;
            const area = picker.bounds ?? picker.windowContent;
            if (!area)
                return below;
            const fits = (offset) => {
                const top = picker.mapToItem(area, 0, offset).y;
                return top >= 0 && top + listHeight <= area.height;
            };
            if (fits(below))
                return below;
            if (fits(above))
                return above;
            const window = picker.windowContent;
            if (!window)
                return below;
            const top = picker.mapToItem(window, 0, 0).y;
            return Math.max(-top, Math.min(below, window.height - top - listHeight));
        }

        x: picker.width - width
        y: placedY
        // The widest entry: its text after the check mark's column, padded.
        readonly property real entryWidth: {
            let widest = 0;
            for (let i = 0; i < picker.entries.length; ++i)
                widest = Math.max(widest, metrics.advanceWidth(picker.entries[i].text));
            return Math.ceil(widest) + 2 * 6 + 12 + 6;
        }
        width: Math.max(picker.width, entryWidth + leftPadding + rightPadding)
        height: listHeight
        padding: 4
        modal: false
        focus: true
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

        background: Rectangle {
            radius: 8
            antialiasing: true
            color: Qt.rgba(0.12, 0.12, 0.13, 0.98)
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.16)
        }
        contentItem: Column {
            id: column
            Repeater {
                model: picker.entries
                T.AbstractButton {
                    id: entry
                    required property var modelData
                    required property int index
                    objectName: "pickerEntry" + index
                    width: list.availableWidth
                    height: list.rowHeight
                    hoverEnabled: true
                    focusPolicy: Qt.NoFocus
                    Accessible.role: Accessible.MenuItem
                    Accessible.name: modelData.text
                    Accessible.checked: index === picker.currentIndex
                    background: Rectangle {
                        radius: 5
                        color: entry.down ? Design.pressedFill : (entry.hovered ? Design.hoverFill : "transparent")
                    }
                    contentItem: Item {
                        Row {
                            id: entryRow
                            x: 6
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 6
                            SymbolImage {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 12
                                symbol: "checkmark"
                                size: 10
                                opacity: entry.index === picker.currentIndex ? 1 : 0
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: entry.modelData.text
                                textFormat: Text.PlainText
                                color: Design.primaryForeground
                                font.pixelSize: Design.textSize("callout")
                            }
                        }
                    }
                    onClicked: {
                        list.close();
                        picker.activated(index);
                    }
                }
            }
        }
    }
}
