import QtQuick
import Quillmaren

// Every symbol of the symbol table with its name.
Rectangle {
    id: page
    width: 900
    height: grid.implicitHeight + 40
    color: "black"

    Grid {
        id: grid
        x: 20
        y: 20
        columns: 6
        columnSpacing: 6
        rowSpacing: 6
        Repeater {
            model: Symbols.names
            Rectangle {
                width: 138
                height: 52
                radius: 8
                color: Design.surfaceFill
                SymbolImage {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 6
                    symbol: modelData
                    size: 18
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 4
                    width: parent.width - 6
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideMiddle
                    text: modelData
                    textFormat: Text.PlainText
                    color: Design.secondaryForeground
                    font.pixelSize: 9
                }
            }
        }
    }
}
