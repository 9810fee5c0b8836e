#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>

class AppServices;

// How a page holds the opened panel against closing by itself: not at all, against the pointer
// leaving it (the automatic close), or also against clicks outside it.
enum class PanelHold { none, againstLeaving, againstLeavingAndClicksOutside };

// What the panel needs of one of its pages (a tool's page, the settings, quick search): where its
// view is, what it is given, and how it behaves while the panel opens and closes. Each tool keeps
// its description in its own folder; the services container lists them (AppServices+Pages.cpp),
// and the panel, its header, its content switch and the tools grid ask the container.
struct PanelPage {
    // The page's view inside the QML module ("clipboard/ClipboardView.qml"); empty while the page
    // is not built yet: the panel then shows a stand-in with the tool's symbol and title.
    QString view;
    // The page's required properties besides `vm` and `session`, each a service of the container
    // ("timers" → the timer service). A page is given exactly these.
    std::function<QVariantMap(AppServices&)> services;
    // Whether the page declares `required property NotchViewModel vm` / `ToolSession session`.
    bool takesViewModel = false;
    bool takesSession = false;
    // Whether the panel may grow taller for the page (the expand button).
    bool canExpand = false;
    // The page's height in points; empty: the tool's own height.
    std::function<int(const AppServices&)> contentHeight;
    // Whether the page holds the panel open right now; empty: never.
    std::function<PanelHold(const AppServices&)> holdsPanel;
    // What the page writes at once when the panel closes; empty: nothing.
    std::function<void(AppServices&)> flushOnClose;
    // Runs when the page appears and when it goes away (both or neither).
    std::function<void(AppServices&)> appeared;
    std::function<void(AppServices&)> disappeared;
};
