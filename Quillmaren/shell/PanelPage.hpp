#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>

// How a page holds the opened panel against closing by itself: not at all, against the pointer
// leaving it (the automatic close), or also against clicks outside it.
enum class PanelHold { none, againstLeaving, againstLeavingAndClicksOutside };

// What the panel needs of one of its pages (a tool's page, the settings, quick search, the
// first-run flow): where its view is, what it is given, and how it behaves while the panel opens
// and closes. Each tool keeps its description in its own folder and makes it from the services
// its page uses, which the program's tools table hands over; the panel, its header, its content
// switch and the tools grid ask that table and never name a tool.
//
// A page is shown exactly while the panel is open on it. The panel builds a page when it is first
// needed and keeps it, hidden, while the panel is closed (reopening costs no rebuilding); another
// tool or page replaces it. Whatever a page does only while it is on screen (sampling, fetching,
// filming, scrolling, ticking, refreshing what it shows) starts and stops with `appeared` and
// `disappeared`, or with the `shown` property the page receives, never with its building or
// destruction:
//   - `appeared` runs when the page comes on screen: built while the panel is open on it, or the
//     panel opens (again) on it;
//   - `disappeared` runs when it goes away: the panel closes over it, another page replaces it, or
//     it is destroyed while on screen. The two always alternate, starting with `appeared`.
struct PanelPage {
    // The page's view inside the QML module ("clipboard/ClipboardView.qml"); empty while the page
    // is not built yet: the panel then shows a stand-in with the tool's symbol and title.
    QString view;
    // The page's required properties besides `vm` and `session`, each a service by the name the
    // page declares it under ("timers" → the timer service). A page is given exactly these.
    QVariantMap services;
    // Whether the page declares `required property NotchViewModel vm` / `ToolSession session` /
    // `property bool shown` (kept equal to whether the panel shows it).
    bool takesViewModel = false;
    bool takesSession = false;
    bool takesShown = false;
    // Whether the panel may grow taller for the page (the expand button).
    bool canExpand = false;
    // The page's height in points; empty: the tool's own height.
    std::function<int()> contentHeight;
    // Whether the page holds the panel open right now; empty: never.
    std::function<PanelHold()> holdsPanel;
    // What the page writes at once when the panel closes; empty: nothing.
    std::function<void()> flushOnClose;
    // Run when the page comes on screen and when it goes away (see above); empty: nothing.
    std::function<void()> appeared;
    std::function<void()> disappeared;
};
