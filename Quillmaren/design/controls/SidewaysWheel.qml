import QtQuick

// Scrolls a row that only moves sideways by any mouse wheel: a plain wheel's notches turn up and
// down, which a sideways list would let pass. Declare it inside the row's Flickable or ListView
// and name that view `view`. A sideways wheel or touchpad swipe moves the row its own way; the row
// never leaves its ends.
WheelHandler {
    required property Flickable view

    onWheel: (event) => {
        const delta = event.angleDelta.x !== 0 ? event.angleDelta.x : event.angleDelta.y;
        const first = view.originX - view.leftMargin;
        const last = Math.max(first, view.originX + view.contentWidth + view.rightMargin - view.width);
        view.contentX = Math.max(first, Math.min(last, view.contentX - delta));
    }
}
