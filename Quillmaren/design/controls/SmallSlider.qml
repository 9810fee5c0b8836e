import QtQuick
import QtQuick.Templates as T
import Quillmaren

// The panel's small slider: a thin track filled with the accent up to the value and a round white
// knob. `moved` fires on every change the user makes while dragging.
//
//     SmallSlider { width: 110; from: 0.05; to: 1; value: timers.volume
//                   onMoved: timers.volume = value }
T.Slider {
    id: slider

    property real trackHeight: 3
    property real handleSize: 12

    implicitWidth: 100
    implicitHeight: handleSize
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    live: true
    Accessible.role: Accessible.Slider
    // What a screen reader reads of the range, and its steps: a tenth of the range at a time, told
    // to the owner as a drag is. (The step only counts for these steps: the slider does not snap.)
    stepSize: (to - from) / 10
    readonly property real minimumValue: from
    readonly property real maximumValue: to
    Accessible.onIncreaseAction: if (enabled) { increase(); moved(); }
    Accessible.onDecreaseAction: if (enabled) { decrease(); moved(); }

    background: Item {
        x: slider.leftPadding
        y: slider.topPadding + (slider.availableHeight - height) / 2
        width: slider.availableWidth
        height: slider.trackHeight
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Qt.rgba(1, 1, 1, 0.18)
        }
        Rectangle {
            width: slider.handleSize / 2 + slider.visualPosition * (parent.width - slider.handleSize)
            height: parent.height
            radius: height / 2
            color: Design.accentColor
        }
    }

    handle: Rectangle {
        objectName: "sliderKnob"
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: slider.topPadding + (slider.availableHeight - height) / 2
        width: slider.handleSize
        height: slider.handleSize
        radius: width / 2
        antialiasing: true
        color: slider.pressed ? "#e6e6e6" : "white"
    }
}
