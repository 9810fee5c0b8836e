import QtQuick
import Quillmaren
import QuillmarenTesting

// The settings page as the opened panel shows it, on black, over a whole test panel, with a
// caption below. `page` picks the page; `panel` and `view` reach the rest.
Rectangle {
    id: stage

    property string caption
    property alias panel: panel
    property alias view: view
    property alias page: view.page
    // The panel's height for the settings (284, or 380 on the Tools page) and what is left of it
    // for the page below the panel's margins (16 each), header (24) and spacing (16).
    property real panelHeight: view.page === "Tools" ? 380 : 284
    readonly property real pageHeight: panelHeight - 72

    width: 640
    height: pageHeight + 16 + 30
    color: "black"

    TestPanel {
        id: panel
        opened: true
        contentType: 2
    }

    NotchSettingsView {
        id: view
        x: 16
        y: 16
        width: stage.width - 32
        height: stage.pageHeight
        vm: panel.vm
        services: panel.services
    }

    Text {
        x: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        text: stage.caption
        color: "white"
        opacity: 0.6
        font.pixelSize: 11
    }
}
