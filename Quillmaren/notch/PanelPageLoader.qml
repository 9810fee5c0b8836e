import QtQuick
import Quillmaren

// Builds one page of the panel as the services container describes it: its view file with the
// properties it declares, or the stand-in of a page not built yet. It tells the container when
// the page appears and when it goes away.
Loader {
    id: host

    // A tool's raw value, "settings" or "search".
    required property string pageName
    required property AppServices services
    required property NotchViewModel vm
    required property string standInSymbol
    required property string standInTitle
    // The page as it was built; the names above may follow a newer selection before this goes.
    property string builtName

    Component.onCompleted: {
        builtName = pageName;
        const url = services.pageUrl(pageName);
        if (url.toString() !== "")
            setSource(url, services.pageProperties(pageName, vm));
        else
            setSource("ToolPlaceholderPage.qml", { symbol: standInSymbol, title: standInTitle });
        services.pageAppeared(pageName);
    }
    Component.onDestruction: services.pageDisappeared(builtName)
}
