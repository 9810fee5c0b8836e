#include "tools/planning/RemindersTool.hpp"

#include "shell/ServicePage.hpp"
#include "tools/planning/RemindersService.hpp"

namespace RemindersTool {

PanelPage page(RemindersService& reminders)
{
    PanelPage page = servicePage("tools/planning/RemindersView.qml", "reminders", &reminders);
    // Each showing re-reads the access, which reloads the list; the page keeps the due labels and
    // their overdue colour current while shown.
    page.takesShown = true;
    page.appeared = [&reminders] { reminders.refreshAccess(); };
    return page;
}

} // namespace RemindersTool
