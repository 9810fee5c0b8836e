import QtQuick
import Quillmaren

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
    HelpTag { text: tap.help; hovered: hover.hovered; pressed: press.pressed }

    Item {
        id: box
        anchors.fill: parent
    }
    HoverHandler { id: hover }
    TapHandler { id: press; onTapped: tap.tapped() }
}
