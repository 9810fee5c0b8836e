import QtQuick
import Quillmaren

// One line of the General and Panel pages, exactly 32 high: the title on one line at the leading
// edge, the control at the trailing edge, at least 8 apart. A section draws a divider above every
// row but its first.
//
//     SettingsRow { title: qsTr("Hover Delay"); MenuPicker { ... } }
Item {
    id: row

    property string title
    default property alias control: controlBox.data
    // Set by the section.
    property bool showsDivider: false

    implicitWidth: titleText.implicitWidth + 12 + 8 + controlBox.implicitWidth
    implicitHeight: 32
    height: 32

    Text {
        id: titleText
        objectName: "rowTitle"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, row.width - controlBox.width - 12 - 8)
        text: row.title
        textFormat: Text.PlainText
        color: Design.primaryForeground
        font.pixelSize: Design.textSize("body")
        maximumLineCount: 1
        // A long title (German, French) beside a wide control shrinks a little before it ends in
        // an ellipsis.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.floor(Design.textSize("body") * 0.8)
        elide: Text.ElideRight
    }

    Item {
        id: controlBox
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: childrenRect.width
        width: childrenRect.width
        height: childrenRect.height
    }

    Rectangle {
        objectName: "sectionDivider"
        visible: row.showsDivider
        width: parent.width
        height: 1
        color: Qt.rgba(1, 1, 1, 0.28)
        opacity: 0.4
    }
}
