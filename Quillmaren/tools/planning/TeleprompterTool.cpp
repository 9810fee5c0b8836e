#include "tools/planning/TeleprompterTool.hpp"

#include "shell/AppServices.hpp"
#include "tools/planning/TeleprompterService.hpp"

namespace TeleprompterTool {

PanelHold hold(bool isEditing, bool isRunning)
{
    if (isEditing)
        return PanelHold::none;
    return isRunning ? PanelHold::againstLeavingAndClicksOutside : PanelHold::againstLeaving;
}

PanelPage page()
{
    PanelPage page;
    page.view = QStringLiteral("tools/planning/TeleprompterView.qml");
    page.services = [](AppServices& services) {
        return QVariantMap{{QStringLiteral("prompter"), QVariant::fromValue(services.teleprompter())}};
    };
    page.holdsPanel = [](const AppServices& services) {
        const TeleprompterService& prompter = *services.teleprompter();
        return hold(prompter.isEditing(), prompter.isRunning());
    };
    page.flushOnClose = [](AppServices& services) { services.teleprompter()->flush(); };
    return page;
}

} // namespace TeleprompterTool
