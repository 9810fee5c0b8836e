#include "tools/planning/CalendarTool.hpp"

#include "shell/ServicePage.hpp"
#include "tools/planning/CalendarService.hpp"

namespace CalendarTool {

PanelPage page()
{
    return servicePage("tools/planning/CalendarView.qml", "calendar", &AppServices::calendar);
}

} // namespace CalendarTool
