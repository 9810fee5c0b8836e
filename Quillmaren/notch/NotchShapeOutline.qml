import QtQuick
import Quillmaren

// The black notch outline. The body (`bodyWidth` × `bodyHeight`) has square top corners and
// bottom corners of `radius`; outside each top corner a concave shoulder of the same radius
// meets the top edge of the screen. The item is the body widened by `radius` on each side, so
// the shoulders lie inside it.
//
// Drawn as plain rectangles and four small rounded pieces, each smoothed where it is drawn: no
// offscreen layer, no multisampling, and nothing but the pieces' few pixels made anew while the
// radius changes.
Item {
    id: outline

    property real bodyWidth: 176
    property real bodyHeight: 32
    property real radius: 8
    property color color: "black"

    readonly property real r: Math.max(0, Math.min(radius, bodyWidth / 2, bodyHeight))

    width: bodyWidth + 2 * radius
    height: bodyHeight

    // The body: full width down to its corners, and between them down to the bottom. Each
    // rectangle reaches half a point into the corners' pieces, whose pixels there are filled
    // anyway, so no seam opens between them.
    Rectangle {
        x: outline.radius
        width: outline.bodyWidth
        height: Math.max(0, outline.bodyHeight - outline.r + 0.5)
        color: outline.color
    }
    Rectangle {
        x: outline.radius + outline.r - 0.5
        width: Math.max(0, outline.bodyWidth - 2 * outline.r + 1)
        height: outline.bodyHeight
        color: outline.color
    }
    // The body's bottom corners: quarter discs round the corners' centres inside the body.
    NotchCorner {
        x: outline.radius
        y: outline.bodyHeight - outline.r
        width: outline.r
        height: outline.r
        centre: Qt.TopRightCorner
        inside: true
        color: outline.color
    }
    NotchCorner {
        x: outline.radius + outline.bodyWidth - outline.r
        y: outline.bodyHeight - outline.r
        width: outline.r
        height: outline.r
        centre: Qt.TopLeftCorner
        inside: true
        color: outline.color
    }

    // The shoulders: an r × r square each, without the quarter disc of radius r centred on its
    // lower outer corner. A piece's pixels reach to the next whole pixel, over the body's side.
    NotchCorner {
        x: outline.radius - outline.r
        y: 0
        width: outline.r
        height: outline.r
        centre: Qt.BottomLeftCorner
        inside: false
        color: outline.color
    }
    NotchCorner {
        x: outline.radius + outline.bodyWidth
        y: 0
        width: outline.r
        height: outline.r
        centre: Qt.BottomRightCorner
        inside: false
        color: outline.color
    }
}
