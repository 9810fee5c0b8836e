import QtQuick
import Quillmaren

// The three tips of the onboarding flow and the quick guide: finding a tool, keeping the panel
// open, making room. Each is the tip's symbol in the tint beside its title and its text.
Column {
    id: tips

    spacing: 14

    Repeater {
        model: [
            { symbol: "magnifyingglass", title: qsTr("Find a tool"),
              text: qsTr("Click the search icon or press Ctrl+K while the panel has focus. Use ↑/↓ and Return to choose.") },
            { symbol: "pin", title: qsTr("Keep it open"),
              text: qsTr("Click the pin to keep the panel open while using other apps. The notch shortcut closes it; Escape works while the panel has focus.") },
            { symbol: "arrow.up.left.and.arrow.down.right", title: qsTr("Make room"),
              text: qsTr("Expand Quick Note or Clipboard using the arrows in the header. Click again to return to compact size.") }
        ]
        delegate: Row {
            id: tip
            required property var modelData
            width: tips.width
            spacing: 12

            Item {
                width: 22
                height: tipTitle.height
                SymbolImage {
                    anchors.centerIn: parent
                    symbol: tip.modelData.symbol
                    size: 13
                    color: Design.accentColor
                }
            }
            Column {
                width: tip.width - 22 - tip.spacing
                spacing: 4
                Text {
                    id: tipTitle
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    text: tip.modelData.title
                    textFormat: Text.PlainText
                    color: Design.primaryForeground
                    font.pixelSize: Design.textSize("callout")
                    font.weight: Design.semibold(text)
                }
                Text {
                    width: parent.width
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    text: tip.modelData.text
                    textFormat: Text.PlainText
                    color: Design.secondaryForeground
                    font.pixelSize: Design.textSize("callout")
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
