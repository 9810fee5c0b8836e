import QtQuick

// The black notch outline. The body (`bodyWidth` × `bodyHeight`) has square top corners and
// bottom corners of `radius`; outside each top corner a concave shoulder of the same radius
// meets the top edge of the screen. The item is the body widened by `radius` on each side, so
// the shoulders lie inside it.
//
// Drawn with plain rectangles, whose rounded edges are smoothed where they are drawn: no
// offscreen layer, no multisampling.
Item {
    id: outline

    property real bodyWidth: 176
    property real bodyHeight: 32
    property real radius: 8
    property color color: "black"

    readonly property real r: Math.max(0, Math.min(radius, bodyWidth / 2, bodyHeight))

    width: bodyWidth + 2 * radius
    height: bodyHeight

    // The body: a rectangle with all corners rounded, reaching above the top edge where the
    // body is too short for two corners, its top corners squared off by a strip over them.
    Rectangle {
        id: body
        x: outline.radius
        y: Math.min(0, outline.bodyHeight - 2 * outline.r)
        width: outline.bodyWidth
        height: outline.bodyHeight - y
        radius: outline.r
        color: outline.color
        antialiasing: true
    }
    Rectangle {
        x: outline.radius
        y: body.y
        width: outline.bodyWidth
        height: Math.max(0, outline.bodyHeight - outline.r - body.y)
        color: outline.color
    }

    // The shoulders: an r × r square each, without the quarter disc of radius r centred r outward
    // from the body's side and r below the top. The square shows the inner edge of a thick ring
    // around that centre. Each is shifted half a point toward the body and upward, so that it
    // overlaps the body and the top edge.
    Repeater {
        model: 2
        Item {
            required property int index
            readonly property bool isLeft: index === 0
            x: isLeft ? outline.radius - outline.r + 0.5 : outline.radius + outline.bodyWidth - 0.5
            y: -0.5
            width: outline.r
            height: outline.r
            clip: true

            Rectangle {
                // The ring's centre lies at the square's lower outer corner.
                x: (parent.isLeft ? 0 : outline.r) - 2 * outline.r
                y: outline.r - 2 * outline.r
                width: 4 * outline.r
                height: 4 * outline.r
                radius: 2 * outline.r
                color: "transparent"
                border.width: outline.r
                border.color: outline.color
                antialiasing: true
            }
        }
    }
}
