import QtQuick
import QtQuick.Shapes

// The black notch outline. The body (`bodyWidth` × `bodyHeight`) has square top corners and
// bottom corners of `radius`; outside each top corner a concave shoulder of the same radius
// meets the top edge of the screen. The item is the body widened by `radius` on each side, so
// the shoulders lie inside it.
Item {
    id: outline

    property real bodyWidth: 176
    property real bodyHeight: 32
    property real radius: 8
    property color color: "black"

    readonly property real r: Math.max(0, Math.min(radius, bodyWidth / 2, bodyHeight))

    width: bodyWidth + 2 * radius
    height: bodyHeight

    // Smooth curves: the shape is drawn multisampled.
    layer.enabled: true
    layer.samples: 4

    Shape {
        x: outline.radius
        width: outline.bodyWidth
        height: outline.bodyHeight

        ShapePath {
            fillColor: outline.color
            strokeWidth: -1
            strokeColor: "transparent"

            startX: -outline.r
            startY: 0
            PathLine { x: outline.bodyWidth + outline.r; y: 0 }
            // Right shoulder: a quarter round curving in from the top edge to the body's side.
            PathArc {
                x: outline.bodyWidth
                y: outline.r
                radiusX: outline.r
                radiusY: outline.r
                direction: PathArc.Counterclockwise
            }
            PathLine { x: outline.bodyWidth; y: outline.bodyHeight - outline.r }
            PathArc {
                x: outline.bodyWidth - outline.r
                y: outline.bodyHeight
                radiusX: outline.r
                radiusY: outline.r
            }
            PathLine { x: outline.r; y: outline.bodyHeight }
            PathArc {
                x: 0
                y: outline.bodyHeight - outline.r
                radiusX: outline.r
                radiusY: outline.r
            }
            PathLine { x: 0; y: outline.r }
            // Left shoulder, mirrored.
            PathArc {
                x: -outline.r
                y: 0
                radiusX: outline.r
                radiusY: outline.r
                direction: PathArc.Counterclockwise
            }
        }
    }
}
