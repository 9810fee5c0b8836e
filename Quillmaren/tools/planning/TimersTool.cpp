#include "tools/planning/TimersTool.hpp"

#include "shell/AppServices.hpp"
#include "tools/planning/TimerService.hpp"

namespace TimersTool {

PanelPage page()
{
    PanelPage page;
    page.view = QStringLiteral("tools/planning/TimersView.qml");
    page.services = [](AppServices& services) {
        return QVariantMap{{QStringLiteral("timers"), QVariant::fromValue(services.timers())}};
    };
    return page;
}

} // namespace TimersTool
