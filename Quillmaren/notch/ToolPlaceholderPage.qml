import QtQuick
import Quillmaren

// Stands in for a page that is not part of the application yet: the page's symbol and title.
Item {
    id: page

    property string symbol: "app"
    property string title

    objectName: "placeholderPage"

    EmptyState {
        anchors.fill: parent
        symbol: page.symbol
        title: page.title
        message: qsTr("Coming soon")
    }
}
