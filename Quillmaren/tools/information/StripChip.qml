import QtQuick
import Quillmaren

// One chip of the converter's unit strip: the amount in a unit above the unit's symbol. For
// reading only.
Rectangle {
    property string value
    property string symbol

    implicitWidth: Math.max(70, Math.max(valueText.implicitWidth, symbolText.implicitWidth) + 24)
    implicitHeight: 32
    width: implicitWidth
    height: 32
    radius: 8
    color: Design.surfaceFill

    Column {
        anchors.centerIn: parent
        spacing: 0
        Text {
            id: valueText
            anchors.horizontalCenter: parent.horizontalCenter
            text: parent.parent.value
            textFormat: Text.PlainText
            maximumLineCount: 1
            color: Design.primaryForeground
            font.pixelSize: Design.textSize("footnote")
        }
        Text {
            id: symbolText
            anchors.horizontalCenter: parent.horizontalCenter
            text: parent.parent.symbol
            textFormat: Text.PlainText
            color: Design.secondaryForeground
            font.pixelSize: Design.textSize("caption2")
        }
    }
}
