import QtQuick
import QtQuick.Shapes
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
        Shape {
            anchors.fill: parent
            layer.enabled: true
            layer.samples: 4
            ShapePath {
                fillColor: "transparent"
                strokeColor: Qt.rgba(badge.tint.r, badge.tint.g, badge.tint.b, 0.25)
                strokeWidth: 2.5
                capStyle: ShapePath.FlatCap
                PathAngleArc { centerX: 6.5; centerY: 6.5; radiusX: 5.25; radiusY: 5.25; startAngle: 0; sweepAngle: 360 }
            }
            ShapePath {
                fillColor: "transparent"
                strokeColor: badge.tint
                strokeWidth: 2.5
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: 6.5; centerY: 6.5; radiusX: 5.25; radiusY: 5.25
                    startAngle: -90
                    sweepAngle: 360 * badge.activity.timerProgress
                }
            }
        }
    }
    rightItem: Text {
        objectName: "timerText"
        width: badge.wingWidth - 9
        horizontalAlignment: Text.AlignRight
        text: badge.activity.timerText
        textFormat: Text.PlainText
        color: badge.tint
        font.pixelSize: 11
        font.weight: Font.DemiBold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.floor(11 * 0.6)
        maximumLineCount: 1
        elide: Text.ElideNone
    }
}
