import QtQuick
import QuillmarenTesting

// A page over services of its own that are put into their state first: `prepare` runs on
// `fixture`, and only then is `page` built, as it would find the services in the application.
Item {
    id: stage

    property alias fixture: panel
    property Component page
    signal prepare()

    anchors.fill: parent

    InformationPanel { id: panel }
    Loader {
        id: loader
        anchors.fill: parent
        active: false
        sourceComponent: stage.page
    }
    Component.onCompleted: {
        prepare();
        loader.active = true;
    }
}
