import QtQuick
import QtQuick.Templates as T
import Quillmaren

// One entry of a SettingsMenu: a check mark when `checked`, the title, the accent fill under the
// pointer, a chevron when it opens a submenu. A note of a sentence or more (`wraps`) runs over as
// many lines as it needs within the menu's width, and widens the menu no more than a short title
// would.
T.MenuItem {
    id: entry

    property bool wraps: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            (wraps ? Math.min(implicitContentWidth, 220) : implicitContentWidth)
                            + leftPadding + rightPadding)
    implicitHeight: wraps ? Math.max(22, contentItem.implicitHeight + 8) : 22
    leftPadding: 22
    rightPadding: subMenu ? 26 : 14
    hoverEnabled: !(menu && menu.navigatingByKeys)

    contentItem: Text {
        text: entry.text
        textFormat: Text.PlainText
        color: entry.enabled ? Design.primaryForeground : Design.tertiaryForeground
        font.pixelSize: Design.textSize("body")
        verticalAlignment: Text.AlignVCenter
        wrapMode: entry.wraps ? Text.Wrap : Text.NoWrap
        elide: entry.wraps ? Text.ElideNone : Text.ElideRight
    }

    indicator: SymbolImage {
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        visible: entry.checked
        symbol: "checkmark"
        size: 10
        color: Design.primaryForeground
    }

    arrow: SymbolImage {
        x: entry.width - width - 8
        anchors.verticalCenter: parent.verticalCenter
        visible: entry.subMenu !== null
        symbol: "chevron.right"
        size: 10
        color: Design.secondaryForeground
    }

    background: Rectangle {
        radius: 4
        color: entry.highlighted && entry.enabled ? Design.accentColor : "transparent"
        opacity: 0.85
    }
}
