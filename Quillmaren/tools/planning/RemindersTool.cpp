#include "tools/planning/RemindersTool.hpp"

#include "shell/ServicePage.hpp"
#include "tools/planning/RemindersService.hpp"

namespace RemindersTool {

PanelPage page(RemindersService& reminders)
{
    return servicePage("tools/planning/RemindersView.qml", "reminders", &reminders);
}

} // namespace RemindersTool
