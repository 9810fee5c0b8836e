import QtQuick
import QtQuick.Controls

// A tappable activity badge: the badge inside with its whole rectangle taking clicks, a help tag
// and an accessibility label.
Item {
    id: tap

    property string help
    property string label
    default property alias content: box.data

    signal tapped()

    implicitWidth: box.childrenRect.width
    implicitHeight: box.childrenRect.height

    Accessible.role: Accessible.Button
    Accessible.name: label
    ToolTip.text: help
    ToolTip.visible: hover.hovered && help !== ""
    ToolTip.delay: 800

    Item {
        id: box
        anchors.fill: parent
    }
    HoverHandler { id: hover }
    TapHandler { onTapped: tap.tapped() }
}
