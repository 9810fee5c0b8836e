#pragma once

#include "shell/PanelPage.hpp"

class CalendarService;

// The calendar's page in the panel: the calendar page over the calendar service, with its scroll
// position kept in the tool's session.
namespace CalendarTool {

PanelPage page(CalendarService& calendar);

} // namespace CalendarTool
