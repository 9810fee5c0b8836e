import QtQuick
import QtQuick.Shapes
import Quillmaren

// A small indeterminate progress indicator: a three-quarter ring turning once a second.
Item {
    id: spinner

    property color color: Design.secondaryForeground
    property real lineWidth: 1.6

    implicitWidth: 12
    implicitHeight: 12

    Shape {
        id: ring
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeColor: spinner.color
            strokeWidth: spinner.lineWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: spinner.width / 2
                centerY: spinner.height / 2
                radiusX: (Math.min(spinner.width, spinner.height) - spinner.lineWidth) / 2
                radiusY: radiusX
                startAngle: 0
                sweepAngle: 270
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: spinner.visible
        }
    }
}
