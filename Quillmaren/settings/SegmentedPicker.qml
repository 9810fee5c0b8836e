import QtQuick
import QtQuick.Templates as T
import Quillmaren

// A small segmented control: one segment per choice, the chosen one raised. Its natural width
// fits the titles; given a width, the segments share it equally. Choosing emits `activated`; the
// owner stores the value, and the picker follows.
//
//     SegmentedPicker { choices: SettingsChoices.choices("openMode")
//                       currentIndex: SettingsChoices.indexOf("openMode", vm.openMode)
//                       onActivated: (index, value) => vm.openMode = value }
T.Control {
    id: picker

    // Maps with "title" and "value".
    property var choices: []
    property int currentIndex: -1
    // Prefix of the segments' object names ("segment_0", ...).
    property string segmentName: "segment"

    signal activated(int index, var value)

    readonly property real naturalSegment: {
        let widest = 0;
        for (let i = 0; i < segments.count; ++i) {
            const segment = segments.itemAt(i);
            if (segment)
                widest = Math.max(widest, segment.naturalWidth);
        }
        return widest;
    }

    implicitWidth: Math.max(1, choices.length) * naturalSegment + 4
    implicitHeight: 22
    opacity: enabled ? 1 : 0.4

    background: Rectangle {
        radius: 6
        color: Qt.rgba(1, 1, 1, 0.08)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
    }

    contentItem: Item {
        Row {
            id: row
            x: 2
            y: 2
            Repeater {
                id: segments
                model: picker.choices
                delegate: T.AbstractButton {
                    id: segment
                    required property var modelData
                    required property int index
                    readonly property real naturalWidth: title.implicitWidth + 20
                    readonly property bool chosen: index === picker.currentIndex

                    objectName: picker.segmentName + "_" + index
                    width: (picker.width - 4) / Math.max(1, picker.choices.length)
                    height: picker.height - 4
                    hoverEnabled: true
                    focusPolicy: Qt.NoFocus
                    checkable: false
                    Accessible.onPressAction: if (enabled) clicked()
                    onClicked: picker.activated(index, modelData.value)
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: modelData.title
                    Accessible.checked: chosen

                    background: Rectangle {
                        radius: 5
                        color: segment.chosen ? Qt.rgba(1, 1, 1, 0.26)
                                              : (segment.down ? Design.hoverFill : "transparent")
                    }
                    contentItem: Text {
                        id: title
                        text: segment.modelData.title
                        textFormat: Text.PlainText
                        color: segment.chosen ? Design.primaryForeground : Design.secondaryForeground
                        font.pixelSize: Design.textSize("subheadline")
                        font.weight: segment.chosen ? Design.semibold(text) : Font.Normal
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                }
            }
        }
        // Hairlines between segments that are not next to the chosen one.
        Repeater {
            model: Math.max(0, picker.choices.length - 1)
            delegate: Rectangle {
                required property int index
                readonly property real step: (picker.width - 4) / Math.max(1, picker.choices.length)
                x: 2 + (index + 1) * step
                y: 6
                width: 1
                height: picker.height - 12
                color: Qt.rgba(1, 1, 1, 0.14)
                visible: picker.currentIndex !== index && picker.currentIndex !== index + 1
            }
        }
    }
}
