#include "tools/planning/TimersTool.hpp"

#include "tools/planning/TimerService.hpp"

namespace TimersTool {

PanelPage page(TimerService& timers)
{
    PanelPage page;
    page.view = QStringLiteral("tools/planning/TimersView.qml");
    page.services = QVariantMap{{QStringLiteral("timers"), QVariant::fromValue(&timers)}};
    // The ring counts down only while the page is on screen, anew each time it comes back.
    page.takesShown = true;
    return page;
}

} // namespace TimersTool
