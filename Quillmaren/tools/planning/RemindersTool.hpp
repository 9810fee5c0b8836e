#pragma once

#include "shell/PanelPage.hpp"

class RemindersService;

// The reminders' page in the panel: the reminders page over the reminders service, with its
// scroll position kept in the tool's session.
namespace RemindersTool {

PanelPage page(RemindersService& reminders);

} // namespace RemindersTool
