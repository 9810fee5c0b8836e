import QtQuick
import Quillmaren

// A platform symbol by name ("pin", "cloud.rain.fill"), drawn from the icon font through the
// symbol table. `fill` asks for the filled variant; `size` is the point size of the font the
// symbol stands in.
Text {
    id: image

    property string symbol
    property bool fill: false
    property real size: 13

    text: Symbols.glyph(symbol, fill)
    textFormat: Text.PlainText
    font.family: Symbols.fontFamily
    font.pixelSize: Math.round(size * 1.15)
    color: Design.primaryForeground
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
