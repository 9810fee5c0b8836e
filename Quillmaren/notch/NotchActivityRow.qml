import QtQuick
import Quillmaren

// The meeting or reminder beside the closed notch: the time with its symbol on the left, the
// title on the right; in the panel tint for a meeting, white for a reminder. Without a camera
// housing a long title takes the free middle of the closed panel too.
Item {
    id: row

    required property NotchActivityModel activity
    property real notchWidth: 180
    // A camera housing takes the middle of the closed panel.
    property bool housing: false
    property color tint: Design.accentColor

    readonly property real wing: activity.wingWidth
    readonly property color ink: activity.textIsMeeting ? tint : "white"

    objectName: "activityRow"
    implicitWidth: 2 * wing + Math.max(0, notchWidth - 4)
    implicitHeight: 32

    Item {
        width: row.wing
        height: row.height
        Row {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 4
            spacing: 3
            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                symbol: row.activity.textSymbol
                size: 11
                color: row.ink
            }
            Text {
                objectName: "activityTime"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, row.wing - 8 - 16)
                text: row.activity.text
                textFormat: Text.PlainText
                color: row.ink
                font.pixelSize: 11
                font.weight: Font.Medium
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
    Text {
        id: title
        objectName: "activityTitle"
        // (Measured apart: the text's own implicit width follows its elided layout, and a frame
        // made from it kept a long title cut to the wing's width.)
        readonly property var frame: row.activity.titleFrame(titleWidth.advanceWidth, row.wing, row.notchWidth, row.housing)
        x: frame.x
        width: frame.width
        height: row.height
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: titleWidth.advanceWidth > width ? Text.AlignLeft : Text.AlignHCenter
        text: row.activity.textTitle
        textFormat: Text.PlainText
        color: row.ink
        font.pixelSize: 11
        font.weight: Font.Medium
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    TextMetrics {
        id: titleWidth
        font: title.font
        text: title.text
    }
}
