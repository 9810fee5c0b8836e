import QtQuick
import QtQuick.Templates as T
import Quillmaren

// The small slider of the settings rows: a thin track filled with the accent up to the value and
// a round white knob. `moved` fires on every change the user makes while dragging.
//
//     SmallSlider { width: 110; from: 0.05; to: 1; value: timers.volume
//                   onMoved: timers.volume = value }
T.Slider {
    id: slider

    implicitWidth: 110
    implicitHeight: 16
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    live: true
    Accessible.role: Accessible.Slider

    background: Item {
        x: slider.leftPadding
        y: slider.topPadding
        width: slider.availableWidth
        height: slider.availableHeight
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 4
            radius: 2
            color: Qt.rgba(1, 1, 1, 0.18)
            Rectangle {
                width: slider.visualPosition * parent.width
                height: parent.height
                radius: 2
                color: Design.accentColor
            }
        }
    }

    handle: Rectangle {
        objectName: "sliderKnob"
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: slider.topPadding + (slider.availableHeight - height) / 2
        width: 14
        height: 14
        radius: 7
        antialiasing: true
        color: slider.pressed ? "#e6e6e6" : "white"
        border.width: 0.5
        border.color: Qt.rgba(0, 0, 0, 0.3)
    }
}
