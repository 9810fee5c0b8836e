#pragma once

#include "notch/NotchViewModel.hpp"
#include "shell/Tool.hpp"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class ToolSettings;

// The body of the opened panel: which page shows, where each tool's page comes from, the bar
// above the page, and the todo page's way into the timers.
namespace NotchContent {

using ContentType = NotchViewModel::ContentType;

// "tool" (the selected tool's page), "menu", "settings", "tools" or "search".
QString pageKind(ContentType contentType);

// The view file of a tool's page inside the QML module, relative to its root
// ("clipboard/ClipboardView.qml").
QString toolPagePath(Tool tool);
// The same for the settings and quick-search pages.
QString settingsPagePath();
QString searchPagePath();

// "notice" while a notice shows on the page, else "tip" while a tip is offered, else "".
QString barKind(bool hasNotice, bool hasTip);
// The bar's height (28 notice, 44 tip, 0 none); the panel adds 8 points of gap to it.
double barHeight(const QString& kind);

// The notice the timers page shows after a focus session was started from a todo.
QString focusStartedNotice(const std::optional<QString>& focusTaskTitle);

// What the panel content does when a todo starts a focus session: enables and selects the
// timers, shows their page and the notice there. `showNotice` receives the text.
void openTimers(ToolSettings& tools, QObject* panel, const std::optional<QString>& focusTaskTitle);

} // namespace NotchContent

// The same for QML: `NotchContent.pageKind(vm.contentType)`, `NotchContent.pageUrl(tool)`, ...
class NotchContentRules : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(NotchContent)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString pageKind(int contentType);
    // The page's URL inside the module, or an empty URL while that page is not part of the
    // application yet (the content then shows a placeholder).
    Q_INVOKABLE static QUrl toolPageUrl(const QVariant& tool);
    Q_INVOKABLE static QUrl settingsPageUrl();
    Q_INVOKABLE static QUrl searchPageUrl();
    Q_INVOKABLE static QString barKind(const QVariant& visibleNotice, const QVariant& currentTip);
    Q_INVOKABLE static double barHeight(const QString& kind) { return NotchContent::barHeight(kind); }
    // `focusTaskTitle`: a text, or undefined for none.
    Q_INVOKABLE static void openTimers(ToolSettings* tools, QObject* panel, const QVariant& focusTaskTitle);
};
