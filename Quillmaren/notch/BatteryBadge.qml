import QtQuick
import Quillmaren

// The battery beside the closed notch: a small glyph with its level on the left, the charge in
// percent on the right; green while just plugged in, orange when low, red at 10 % or less.
BadgeRow {
    id: badge

    required property NotchActivityModel activity
    property real notchWidth: 180

    objectName: "batteryBadge"
    wingWidth: activity.badgeWingWidth
    gap: Math.max(0, notchWidth - 4)

    readonly property color level: Design.standardColor(activity.batteryColorName)

    leftItem: Row {
        spacing: 1.5
        Item {
            width: 26
            height: 13
            anchors.verticalCenter: parent.verticalCenter
            Rectangle {
                anchors.fill: parent
                radius: 4
                color: "transparent"
                border.width: 1.2
                border.color: Qt.rgba(1, 1, 1, 0.45)
            }
            Rectangle {
                objectName: "batteryLevel"
                x: 2.5
                y: 2.5
                width: badge.activity.batteryLevelWidth
                height: parent.height - 5
                radius: 2
                color: badge.level
            }
            SymbolImage {
                anchors.centerIn: parent
                visible: badge.activity.batteryCharging
                symbol: "bolt.fill"
                size: 8
                color: "white"
                style: Text.Raised
                styleColor: Qt.rgba(0, 0, 0, 0.6)
            }
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 2
            height: 5
            radius: 1
            color: Qt.rgba(1, 1, 1, 0.45)
        }
    }
    rightItem: Text {
        objectName: "batteryText"
        text: badge.activity.batteryText
        textFormat: Text.PlainText
        color: badge.level
        font.pixelSize: 12
        font.weight: Font.DemiBold
    }
}
