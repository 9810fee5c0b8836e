import QtQuick
import Quillmaren

// Builds one page of the panel as the services container describes it: its view file with the
// properties it declares, or the stand-in of a page not built yet. It keeps the page told whether
// the panel shows it: the container hears the page appear and go away (pageAppeared,
// pageDisappeared, always in turn), and a page that takes `shown` gets it kept current. A page
// built while the panel is closed appears when the panel opens on it; one destroyed while shown
// goes away first.
Loader {
    id: host

    // A tool's raw value, "settings", "search" or "onboarding".
    required property string pageName
    required property AppServices services
    required property NotchViewModel vm
    required property string standInSymbol
    required property string standInTitle
    // Whether the panel shows the page now (it is kept, hidden, while the panel is closed).
    required property bool shown
    // Further properties the page is built with.
    property var extraProperties: ({})
    // The page as it was built; the names above may follow a newer selection before this goes.
    property string builtName
    property bool takesShown: false
    // Whether the container last heard that the page appeared.
    property bool announced: false

    Component.onCompleted: {
        builtName = pageName;
        takesShown = services.pageTakesShown(pageName);
        const url = services.pageUrl(pageName);
        if (url.toString() !== "") {
            const properties = services.pageProperties(pageName, vm, shown);
            for (const name in extraProperties)
                properties[name] = extraProperties[name];
            setSource(url, properties);
        } else {
            setSource("ToolPlaceholderPage.qml", { symbol: standInSymbol, title: standInTitle });
        }
        tell();
    }
    onShownChanged: tell()
    Component.onDestruction: {
        if (announced)
            services.pageDisappeared(builtName);
    }

    function tell() {
        // The binding of `shown` may change it while the loader is being made, before it builds.
        if (builtName === "")
            return;
        if (takesShown && item)
            item.shown = shown;
        if (shown === announced)
            return;
        announced = shown;
        if (shown)
            services.pageAppeared(builtName);
        else
            services.pageDisappeared(builtName);
    }
}
