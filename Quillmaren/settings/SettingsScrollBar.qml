import QtQuick
import QtQuick.Templates as T
import Quillmaren

// The always-visible thin scroll bar of the settings lists.
T.ScrollBar {
    id: bar

    implicitWidth: 8
    padding: 1
    policy: T.ScrollBar.AlwaysOn
    minimumSize: 0.1

    contentItem: Rectangle {
        implicitWidth: 6
        radius: width / 2
        color: Qt.rgba(1, 1, 1, bar.pressed ? 0.5 : 0.32)
        visible: bar.size < 1
    }
    background: null
}
