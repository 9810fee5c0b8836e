import QtQuick
import Quillmaren
import QuillmarenTesting

// One panel on a desktop-grey backdrop: a notch view over a whole test panel (the real view model
// and services container on the fake platform), whose state and badge values the page sets
// through `panel`.
Rectangle {
    id: stage

    property string caption
    property alias panel: panel
    property alias view: view

    width: 900
    height: 60
    color: "#4a5866"

    TestPanel { id: panel }

    NotchView {
        id: view
        anchors.fill: parent
        vm: panel.vm
        services: panel.services
        reduceMotion: true
    }

    Text {
        x: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        text: stage.caption
        color: "white"
        opacity: 0.7
        font.pixelSize: 11
    }
}
