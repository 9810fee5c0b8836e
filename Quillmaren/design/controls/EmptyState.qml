import QtQuick
import Quillmaren

// The placeholder of an empty page: symbol, title, optional message, optional notice (NoticeText:
// the page's list could not be read) and actions, stacked and centred in all the space it is
// given. The actions are buttons in ChipStyle (not selected).
//
//     EmptyState { anchors.fill: parent; symbol: "bookmark"; title: qsTr("No snippets yet")
//                  message: qsTr("Save text you paste often.")
//                  ChipStyle { text: qsTr("New Snippet"); onClicked: ... } }
Item {
    id: state

    property string symbol
    property string title
    // Empty: no message line.
    property string message
    // Empty: no notice line.
    property string notice
    default property alias actions: actionRow.data

    implicitWidth: stack.implicitWidth
    implicitHeight: stack.implicitHeight

    TextMetrics {
        id: titleMetrics
        font: titleText.font
        text: state.title
    }
    TextMetrics {
        id: messageMetrics
        font: messageText.font
        text: state.message
    }
    TextMetrics {
        id: noticeMetrics
        font: noticeText.font
        text: state.notice
    }

    Column {
        id: stack
        anchors.centerIn: parent
        width: Math.min(parent.width, implicitWidth)
        spacing: 6

        SymbolImage {
            objectName: "emptyStateSymbol"
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: state.symbol
            size: 22
            color: Design.secondaryForeground
        }
        Text {
            id: titleText
            objectName: "emptyStateTitle"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            // The natural one-line width, measured apart: a wrapping text's implicit width
            // follows its width, which would loop.
            width: Math.min(Math.ceil(titleMetrics.advanceWidth) + 1, state.width)
            anchors.horizontalCenter: parent.horizontalCenter
            text: state.title
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Design.primaryForeground
            font.pixelSize: Design.textSize("callout")
            font.weight: Design.semibold(text)
        }
        Text {
            id: messageText
            objectName: "emptyStateMessage"
            visible: state.message.length > 0
            width: Math.min(Math.ceil(messageMetrics.advanceWidth) + 1, state.width)
            anchors.horizontalCenter: parent.horizontalCenter
            text: state.message
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Design.secondaryForeground
            font.pixelSize: Design.textSize("footnote")
        }
        NoticeText {
            id: noticeText
            objectName: "emptyStateNotice"
            width: Math.min(Math.ceil(noticeMetrics.advanceWidth) + 1, state.width)
            anchors.horizontalCenter: parent.horizontalCenter
            text: state.notice
            horizontalAlignment: Text.AlignHCenter
        }
        Item {
            objectName: "emptyStateActions"
            visible: actionRow.children.length > 0
            anchors.horizontalCenter: parent.horizontalCenter
            width: actionRow.implicitWidth
            height: actionRow.implicitHeight + 2
            Row {
                id: actionRow
                y: 2
                spacing: 8
            }
        }
    }
}
