import QtQuick

// The layout the activity badges share: a left wing, a gap as wide as `gap`, and a right wing,
// each wing `wingWidth` wide with its item 9 points in from the outer edge; as high as the notch.
Item {
    id: row

    property real wingWidth: 44
    property real gap: 180
    property Component leftItem
    property Component rightItem

    implicitWidth: 2 * wingWidth + gap
    implicitHeight: 32

    Item {
        id: leftWing
        width: row.wingWidth
        height: row.height
        Loader {
            objectName: "leftWing"
            x: 9
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: row.leftItem
        }
    }
    Item {
        id: rightWing
        x: row.wingWidth + row.gap
        width: row.wingWidth
        height: row.height
        Loader {
            objectName: "rightWing"
            x: parent.width - 9 - width
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: row.rightItem
        }
    }
}
