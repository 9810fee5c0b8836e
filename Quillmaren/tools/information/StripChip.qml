import QtQuick
import Quillmaren

// One chip of the converter's unit strip: the amount in a unit above the unit's symbol. For
// reading only. No wider than `maximumWidth`: a longer amount ends in an ellipsis.
Rectangle {
    id: chip

    property string value
    property string symbol
    property real maximumWidth: Infinity

    objectName: "stripChip_" + symbol
    implicitWidth: Math.min(maximumWidth, Math.max(70, Math.max(valueText.implicitWidth, symbolText.implicitWidth) + 24))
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
            objectName: "stripChipValue"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, chip.width - 24)
            text: chip.value
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Design.primaryForeground
            font.pixelSize: Design.textSize("footnote")
        }
        Text {
            id: symbolText
            anchors.horizontalCenter: parent.horizontalCenter
            text: chip.symbol
            textFormat: Text.PlainText
            color: Design.secondaryForeground
            font.pixelSize: Design.textSize("caption2")
        }
    }
}
