import QtQuick
import QtQuick.Templates as T
import Quillmaren

// One entry of the clip menu (ClipActions.menuEntries): a title, red when the entry is
// destructive, or a thin separator line that takes no clicks.
T.MenuItem {
    id: entry

    // One map of ClipActions.menuEntries.
    required property var modelData

    readonly property bool isSeparator: modelData.isSeparator

    objectName: "clipMenu_" + modelData.action
    text: modelData.title
    enabled: !isSeparator
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: isSeparator ? 9 : 22
    leftPadding: 14
    rightPadding: 14
    hoverEnabled: true

    contentItem: Text {
        visible: !entry.isSeparator
        text: entry.text
        textFormat: Text.PlainText
        color: entry.modelData.destructive ? Design.standardColor("red") : Design.primaryForeground
        font.pixelSize: Design.textSize("body")
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            visible: !entry.isSeparator
            radius: 4
            color: entry.highlighted ? Design.accentColor : "transparent"
            opacity: 0.85
        }
        Rectangle {
            visible: entry.isSeparator
            anchors.verticalCenter: parent.verticalCenter
            x: 6
            width: parent.width - 12
            height: 1
            color: Qt.rgba(1, 1, 1, 0.14)
        }
    }
}
