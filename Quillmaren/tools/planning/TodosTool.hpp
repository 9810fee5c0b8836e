#pragma once

#include "shell/PanelPage.hpp"

class TimerService;
class TodoService;

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class NotchViewModel;
class ToolSettings;

// The todos tool's page in the panel (TodosView over the todo and timer services, the tool
// settings, the panel and the tool's session), and its way into the timers: when a todo starts a
// focus session, the timers tool is enabled and selected, the panel shows its page, and a notice
// there names the task.
namespace TodosTool {

PanelPage page(TodoService& todos, TimerService& timers, ToolSettings& tools);

// "Focus started for <title>", or for "your task" without one.
QString focusStartedNotice(const std::optional<QString>& focusTaskTitle);

void openTimers(ToolSettings& tools, NotchViewModel& panel, const std::optional<QString>& focusTaskTitle);

} // namespace TodosTool

// The same for QML: `TodosTool.openTimers(tools, vm, title)`.
class TodosToolRules : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TodosTool)
    QML_SINGLETON

public:
    using QObject::QObject;

    // `focusTaskTitle`: a text, or undefined for none.
    Q_INVOKABLE static void openTimers(ToolSettings* tools, NotchViewModel* panel, const QVariant& focusTaskTitle);
};
