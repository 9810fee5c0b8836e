import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Quillmaren

// A pop-up picker: a small glass capsule showing the selected entry's text and a chevron. A click
// opens the list of entries, the selected entry checked; choosing one announces `activated` and
// closes the list. The list stays inside `bounds` (the part of the window that is drawn and takes
// clicks): below the picker where it fits there, else above it, else moved inside the bounds over
// the picker; a list taller than the bounds is cut to their height and scrolls, opening on the
// selected entry. The picker keeps no selection of its own: its owner binds `currentIndex` to the
// model.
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
    // The item the open list stays inside (the page, where only the page is drawn); the picker's
    // window when null.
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

    Accessible.onPressAction: if (enabled) clicked()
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
        readonly property Item area: picker.bounds ?? picker.windowContent
        // At most as tall as the bounds; the entries scroll inside.
        readonly property real shownHeight: area ? Math.min(listHeight, area.height) : listHeight

        // Below the picker where the whole list fits inside the bounds, else above it where it
        // fits there; where neither side has room, as close below the picker as the bounds allow,
        // over the picker. Placed when the list opens and when its entries change while open.
        function place() {
            const below = picker.height + 4;
            const rightAligned = picker.width - width;
            if (!area) {
                x = rightAligned;
                y = below;
                return;
            }
            const origin = picker.mapToItem(area, 0, 0);
            x = Math.max(-origin.x, Math.min(rightAligned, area.width - origin.x - width));
            const above = -shownHeight - 4;
            const fits = (offset) => origin.y + offset >= 0 && origin.y + offset + shownHeight <= area.height;
            if (listHeight <= area.height && fits(below))
                y = below;
            else if (listHeight <= area.height && fits(above))
                y = above;
            else
                y = Math.max(0, Math.min(origin.y + below, area.height - shownHeight)) - origin.y;
        }
        // The selected entry in view, as near the middle as the list allows.
        function reveal() {
            const middle = (picker.currentIndex + 0.5) * rowHeight - scroll.height / 2;
            scroll.contentY = Math.max(0, Math.min(middle, scroll.contentHeight - scroll.height));
        }
        onAboutToShow: {
            place();
            reveal();
        }
        onShownHeightChanged: if (opened) place()
        onWidthChanged: if (opened) place()

        // The widest entry: its text after the check mark's column, padded.
        readonly property real entryWidth: {
            let widest = 0;
            for (let i = 0; i < picker.entries.length; ++i)
                widest = Math.max(widest, metrics.advanceWidth(picker.entries[i].text));
            return Math.ceil(widest) + 2 * 6 + 12 + 6;
        }
        width: Math.max(picker.width, entryWidth + leftPadding + rightPadding)
        height: shownHeight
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
        contentItem: Flickable {
            id: scroll
            clip: true
            contentWidth: width
            contentHeight: column.height
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            Column {
                id: column
                width: scroll.width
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
                            color: entry.down ? Design.pressedFill
                                              : (entry.hovered ? Design.hoverFill : "transparent")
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
                        Accessible.onPressAction: clicked()
                        onClicked: {
                            list.close();
                            picker.activated(index);
                        }
                    }
                }
            }
        }
    }
}
