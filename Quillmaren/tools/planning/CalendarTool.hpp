#pragma once

#include "shell/PanelPage.hpp"

// The calendar's page in the panel: the calendar page over the calendar service, with its scroll
// position kept in the tool's session.
namespace CalendarTool {

PanelPage page();

} // namespace CalendarTool
