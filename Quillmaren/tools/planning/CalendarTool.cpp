#include "tools/planning/CalendarTool.hpp"

#include "shell/ServicePage.hpp"
#include "tools/planning/CalendarService.hpp"

namespace CalendarTool {

PanelPage page(CalendarService& calendar)
{
    PanelPage page = servicePage("tools/planning/CalendarView.qml", "calendar", &calendar);
    // Each showing re-reads the access, which loads the visible month (cheaply when cached); the
    // page keeps "today" current while shown.
    page.takesShown = true;
    page.appeared = [&calendar] { calendar.refreshAccess(); };
    return page;
}

} // namespace CalendarTool
