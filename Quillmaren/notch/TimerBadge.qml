import QtQuick
import Quillmaren

// A running focus timer beside the closed notch: a progress ring on the left, the time left on
// the right, orange while focusing and green in a break. It takes no clicks.
BadgeRow {
    id: badge

    required property NotchActivityModel activity
    property real notchWidth: 180

    objectName: "timerBadge"
    wingWidth: activity.badgeWingWidth
    gap: notchWidth
    enabled: false

    readonly property color tint: Design.standardColor(activity.timerColorName)

    leftItem: Item {
        width: 13
        height: 13
        ArcRing {
            anchors.fill: parent
            lineWidth: 2.5
            trackColor: Qt.rgba(badge.tint.r, badge.tint.g, badge.tint.b, 0.25)
            color: badge.tint
            startAngle: -90
            sweepAngle: 360 * badge.activity.timerProgress
        }
    }
    // The time changes every second behind the closed panel: drawn from glyphs looked up once,
    // and a child of the badge itself rather than a loaded component, so that its binding is
    // compiled ahead of time instead of handing a new script string to the collector each second.
    TickingText {
        objectName: "timerText"
        // Where the row puts a right wing's item: its right edge 9 points in from the outer edge.
        x: 2 * badge.wingWidth + badge.gap - 9 - width
        anchors.verticalCenter: parent.verticalCenter
        width: badge.wingWidth - 9
        text: badge.activity.timerText
        color: badge.tint
        font.pixelSize: 11
        font.weight: Font.DemiBold
        minimumPixelSize: Math.floor(11 * 0.6)
    }
}
