#include "tools/planning/ShortcutsTool.hpp"

#include "shell/AppServices.hpp"
#include "tools/planning/ShortcutsService.hpp"

namespace ShortcutsTool {

PanelPage page()
{
    PanelPage page;
    page.view = QStringLiteral("tools/planning/ShortcutsView.qml");
    page.services = [](AppServices& services) {
        return QVariantMap{{QStringLiteral("shortcuts"), QVariant::fromValue(services.shortcuts())}};
    };
    page.takesSession = true;
    return page;
}

} // namespace ShortcutsTool
