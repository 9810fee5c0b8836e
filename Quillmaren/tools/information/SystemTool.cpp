#include "tools/information/SystemTool.hpp"

#include "shell/AppServices.hpp"
#include "tools/information/SystemService.hpp"

namespace SystemTool {

PanelPage page()
{
    PanelPage page;
    page.view = QStringLiteral("tools/information/SystemView.qml");
    page.services = [](AppServices& services) {
        return QVariantMap{{QStringLiteral("system"), QVariant::fromValue(services.system())}};
    };
    return page;
}

} // namespace SystemTool
