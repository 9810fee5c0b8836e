import QtQuick
import QtQuick.Controls
import Quillmaren

// The panel's help tag: a dark, rounded label with the help text, shown once the pointer has
// rested on its owner. A press hides it until the pointer has left the owner and come back, and
// its text follows the owner's state while it shows ("Keep open" turns into "Unpin panel").
//
//     IconButtonStyle { id: button; HelpTag { text: help; hovered: button.hovered; pressed: button.pressed } }
ToolTip {
    id: tag

    // Whether the pointer rests on the owner, and whether the owner is held down.
    property bool hovered: false
    property bool pressed: false
    property bool dismissed: false
    // The least room kept between the tag and the panel's side.
    readonly property real sideInset: 6

    objectName: "helpTag"
    visible: hovered && !pressed && !dismissed && text !== ""
    delay: 800
    timeout: -1
    topPadding: 4
    bottomPadding: 4
    leftPadding: 8
    rightPadding: 8

    // The opened panel the owner sits in, or null outside one.
    function panelAround(owner) {
        let panel = owner.parent;
        while (panel && panel.objectName !== "panelContainer")
            panel = panel.parent;
        return panel;
    }

    // Centred over its owner, but inside the opened panel: the window is cut to the panel's shape,
    // so a tag over a button near the panel's side moves in rather than lose its end. Worked out
    // each time the tag shows, where the owner then is.
    x: {
        const owner = tag.parent;
        const centred = owner ? (owner.width - width) / 2 : 0;
        if (!owner || !visible)
            return centred;
        const panel = panelAround(owner);
        if (!panel)
            return centred;
        const left = owner.mapToItem(panel, 0, 0).x;
        return Math.max(tag.sideInset - left, Math.min(centred, panel.width - tag.sideInset - width - left));
    }

    // No wider than the panel (or, outside one, the window): a long text, such as a file's whole
    // name or a task's title, wraps instead of running past the panel's sides, where the window
    // cuts it off. A text that would fill more lines than `maximumLines` ends with an ellipsis.
    readonly property int maximumLines: 10
    width: {
        const owner = tag.parent;
        if (!owner || !visible)
            return implicitWidth;
        const panel = panelAround(owner);
        const room = panel ? panel.width : owner.Window.width;
        return room > 0 ? Math.min(implicitWidth, room - 2 * tag.sideInset) : implicitWidth;
    }

    onPressedChanged: if (pressed) dismissed = true
    onHoveredChanged: if (!hovered) dismissed = false

    contentItem: Text {
        text: tag.text
        textFormat: Text.PlainText
        wrapMode: Design.wrapMode(text)
        maximumLineCount: tag.maximumLines
        elide: Text.ElideRight
        color: Design.primaryForeground
        font.pixelSize: Design.textSize("caption")
    }
    background: Rectangle {
        color: "#1f1f22"
        radius: 6
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.12)
    }
}
