import QtQuick

// A panel page with a text field and a plain item that can take the focus.
Item {
    TextInput {
        objectName: "field"
        width: 100
        height: 20
        focus: true
    }
    Item {
        objectName: "plain"
        y: 30
        width: 100
        height: 20
        activeFocusOnTab: true
    }
}
