import QtQuick
import Quillmaren
import QuillmarenTesting

// One panel on a desktop-grey backdrop: a notch view over a stand-in view model, in-memory tool
// settings and stand-in services whose activity state the page sets.
Rectangle {
    id: stage

    property string caption
    property alias panel: panel
    property alias tools: tools
    // The activity state of the stand-in services.
    property var timer
    property var upcomingEvent
    property var dueReminder
    property var lowBatteryPercent
    property var pluggedInPercent
    property var track
    property var availableVersion
    property alias view: view

    width: 900
    height: 60
    color: "#4a5866"

    FakeNotchPanel {
        id: panel
        deviceNotchRect: Qt.rect(360, 0, 180, 32)
    }
    TestToolSettings { id: tools }

    QtObject {
        id: services
        property bool showNotchActivity: true
        property bool showMusicStatus: true
        property bool showMeetingStatus: true
        property var lowBatteryPercent: stage.lowBatteryPercent
        property var pluggedInPercent: stage.pluggedInPercent
        property var dueReminder: stage.dueReminder
        property QtObject timers: QtObject { property var timer: stage.timer }
        property QtObject calendar: QtObject { property var upcomingEvent: stage.upcomingEvent }
        property QtObject nowPlaying: QtObject { property var track: stage.track }
        property QtObject updater: QtObject {
            property var availableVersion: stage.availableVersion
            property bool canCheckForUpdates: true
        }
    }

    NotchView {
        id: view
        anchors.fill: parent
        vm: panel
        tools: tools
        services: services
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
