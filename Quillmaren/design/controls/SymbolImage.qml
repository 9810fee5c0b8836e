import QtQuick
import Quillmaren

// A platform symbol by name ("pin", "cloud.rain.fill"), drawn from the icon font through the
// symbol table. `fill` asks for the filled variant; `size` is the point size of the font the
// symbol stands in. A symbol the table draws as an outline is stroked in `color`; one with a
// glyph behind it shows that glyph smaller, to the upper right.
Item {
    id: image

    property string symbol
    property bool fill: false
    property real size: 13
    property color color: Design.primaryForeground
    property alias font: label.font
    property alias style: label.style
    property alias styleColor: label.styleColor

    readonly property bool outlined: Symbols.outlined(symbol, fill)
    readonly property string behindGlyph: Symbols.behind(symbol, fill)

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    // Made only for the few symbols that have a glyph behind them or are drawn as an outline:
    // every other symbol is the one text below, which keeps the many symbols of a page cheap to
    // make and to draw.
    Loader {
        active: image.behindGlyph !== ""
        visible: active
        sourceComponent: Text {
            text: image.behindGlyph
            textFormat: Text.PlainText
            font.family: Symbols.fontFamily
            font.pixelSize: Math.round(label.font.pixelSize * 0.7)
            color: image.color
            x: (image.width - width) / 2 + label.font.pixelSize * 0.3
            y: (image.height - height) / 2 - label.font.pixelSize * 0.22
        }
    }

    Text {
        id: label
        anchors.fill: parent
        visible: !image.outlined
        text: Symbols.glyph(image.symbol, image.fill)
        textFormat: Text.PlainText
        font.family: Symbols.fontFamily
        font.pixelSize: Math.round(image.size * 1.15)
        color: image.color
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    // The glyph's outline, for the plain form of a symbol the font has only filled.
    Loader {
        active: image.outlined
        visible: active
        anchors.fill: parent
        sourceComponent: GlyphOutline {
            text: label.text
            font: label.font
            color: image.color
            lineWidth: Math.max(1, label.font.pixelSize / 12)
            textX: (image.width - label.contentWidth) / 2
            textY: (image.height - label.contentHeight) / 2
        }
    }
}
