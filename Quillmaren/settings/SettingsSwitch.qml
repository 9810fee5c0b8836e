import QtQuick
import QtQuick.Templates as T
import Quillmaren

// A small switch: a capsule track in the accent colour while on, grey while off, with a white
// knob. With `text` it shows its label before the track. It never flips itself: a click emits
// `flipped` with the new value, the owner stores it, and `checked` (bound to the owner) follows,
// so a refused change shows as refused.
//
//     SettingsSwitch { checked: services.showMusicStatus; onFlipped: (on) => services.showMusicStatus = on }
T.Switch {
    id: control

    signal flipped(bool on)

    checkable: false
    onClicked: flipped(!checked)
    // A screen reader's press or toggle is a click: the owner stores the change as it does for one.
    Accessible.onPressAction: if (enabled) clicked()
    Accessible.onToggleAction: if (enabled) clicked()

    implicitWidth: (label.visible ? label.implicitWidth + spacing : 0) + track.width
    implicitHeight: 18
    spacing: 8
    padding: 0
    // The control sizes its label to the width its padding leaves: the track's room is kept at
    // the trailing edge, so that a long label ends in its ellipsis before the track.
    rightPadding: label.visible ? track.width + spacing : 0
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : 0.4

    indicator: Rectangle {
        id: track
        x: control.width - width
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 16
        radius: height / 2
        color: control.checked ? Design.accentColor : Qt.rgba(1, 1, 1, 0.2)
        Behavior on color { ColorAnimation { duration: 120 } }

        Rectangle {
            x: control.checked ? parent.width - width - 1 : 1
            y: 1
            width: parent.height - 2
            height: width
            radius: width / 2
            color: "white"
            Behavior on x { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }
        }
    }

    contentItem: Text {
        id: label
        visible: control.text !== ""
        text: control.text
        textFormat: Text.PlainText
        color: Design.primaryForeground
        font.pixelSize: Design.textSize("subheadline")
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
