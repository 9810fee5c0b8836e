#include "tools/planning/TodosTool.hpp"

#include "Bidi.hpp"
#include "notch/NotchViewModel.hpp"
#include "notch/QmlValue.hpp"
#include "shell/ToolSettings.hpp"
#include "tools/planning/TimerService.hpp"
#include "tools/planning/TodoService.hpp"

#include <QCoreApplication>

namespace TodosTool {

PanelPage page(TodoService& todos, TimerService& timers, ToolSettings& tools)
{
    PanelPage page;
    page.view = QStringLiteral("tools/planning/TodosView.qml");
    page.services = QVariantMap{{QStringLiteral("todos"), QVariant::fromValue(&todos)},
                                {QStringLiteral("timers"), QVariant::fromValue(&timers)},
                                {QStringLiteral("tools"), QVariant::fromValue(&tools)}};
    page.takesViewModel = true;
    page.takesSession = true;
    return page;
}

QString focusStartedNotice(const std::optional<QString>& focusTaskTitle)
{
    const QString title = focusTaskTitle ? *focusTaskTitle : QCoreApplication::translate("TodosView", "your task");
    return QCoreApplication::translate("TodosView", "Focus started for %1").arg(Bidi::isolated(title));
}

void openTimers(ToolSettings& tools, NotchViewModel& panel, const std::optional<QString>& focusTaskTitle)
{
    tools.setEnabled(Tool::timers, true);
    tools.select(Tool::timers);
    panel.setContentType(NotchViewModel::ContentType::normal);
    panel.showNotice(focusStartedNotice(focusTaskTitle), Tool(Tool::timers));
}

} // namespace TodosTool

void TodosToolRules::openTimers(ToolSettings* tools, NotchViewModel* panel, const QVariant& focusTaskTitle)
{
    if (!tools || !panel)
        return;
    TodosTool::openTimers(*tools, *panel,
                          QmlValue::isPresent(focusTaskTitle) ? std::optional(focusTaskTitle.toString()) : std::nullopt);
}
