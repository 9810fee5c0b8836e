import QtQuick
import Quillmaren

// Builds one page of the panel as the services container describes it: its view file with the
// properties it declares, or the stand-in of a page not built yet. It tells the container when
// the page appears and when it goes away: when it is built or destroyed while the panel shows
// it, and when the panel closes over it or opens on it again.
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
    // Whether the panel shows the page (it is kept while the panel is closed).
    property bool shown: true

    Component.onCompleted: {
        builtName = pageName;
        const url = services.pageUrl(pageName);
        if (url.toString() !== "")
            setSource(url, services.pageProperties(pageName, vm));
        else
            setSource("ToolPlaceholderPage.qml", { symbol: standInSymbol, title: standInTitle });
        if (shown)
            services.pageAppeared(pageName);
    }
    onShownChanged: shown ? services.pageAppeared(builtName) : services.pageDisappeared(builtName)
    Component.onDestruction: if (shown) services.pageDisappeared(builtName)
}
