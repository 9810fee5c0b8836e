import QtQuick
import Quillmaren

// The capsule behind entry fields: the content padded by 10 on the left and right, framed to
// `fieldHeight` (28 for every entry field), on plain, non-interactive glass.
//
//     GlassField { width: parent.width
//                  Row { spacing: 4; SymbolImage { symbol: "magnifyingglass" } TextInput { ... } } }
Item {
    id: field

    property real fieldHeight: 28
    default property alias content: contentBox.data

    implicitWidth: contentBox.childrenRect.width + 2 * 10
    implicitHeight: fieldHeight
    height: fieldHeight

    GlassMaterial {
        anchors.fill: parent
        radius: height / 2
        interactive: false
    }
    Item {
        id: contentBox
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
    }
}
