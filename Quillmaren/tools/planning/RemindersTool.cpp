#include "tools/planning/RemindersTool.hpp"

#include "shell/AppServices.hpp"
#include "tools/planning/RemindersService.hpp"

namespace RemindersTool {

PanelPage page()
{
    PanelPage page;
    page.view = QStringLiteral("tools/planning/RemindersView.qml");
    page.services = [](AppServices& services) {
        return QVariantMap{{QStringLiteral("reminders"), QVariant::fromValue(services.reminders())}};
    };
    page.takesSession = true;
    return page;
}

} // namespace RemindersTool
