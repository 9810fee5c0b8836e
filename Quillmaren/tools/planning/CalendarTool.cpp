#include "tools/planning/CalendarTool.hpp"

#include "shell/AppServices.hpp"
#include "tools/planning/CalendarService.hpp"

namespace CalendarTool {

PanelPage page()
{
    PanelPage page;
    page.view = QStringLiteral("tools/planning/CalendarView.qml");
    page.services = [](AppServices& services) {
        return QVariantMap{{QStringLiteral("calendar"), QVariant::fromValue(services.calendar())}};
    };
    page.takesSession = true;
    return page;
}

} // namespace CalendarTool
