#include "tools/planning/RemindersTool.hpp"

#include "shell/ServicePage.hpp"
#include "tools/planning/RemindersService.hpp"

namespace RemindersTool {

PanelPage page()
{
    return servicePage("tools/planning/RemindersView.qml", "reminders", &AppServices::reminders);
}

} // namespace RemindersTool
