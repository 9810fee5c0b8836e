#include "tools/planning/CalendarTool.hpp"

#include "shell/ServicePage.hpp"
#include "tools/planning/CalendarService.hpp"

namespace CalendarTool {

PanelPage page(CalendarService& calendar)
{
    return servicePage("tools/planning/CalendarView.qml", "calendar", &calendar);
}

} // namespace CalendarTool
