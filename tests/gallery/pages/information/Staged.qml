import QtQuick
import QuillmarenTesting

// A page over services of its own that are put into their state first: `prepare` runs on
// `fixture`, and only then is `page` built, as it would find the services in the application,
// and shown as the panel shows it (its description hears that it appeared).
Item {
    id: stage

    property alias fixture: panel
    property Component page
    // The page's name in the services container's table ("mirror", "system").
    property string pageName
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
        if (pageName !== "")
            panel.services.pageAppeared(pageName);
    }
}
