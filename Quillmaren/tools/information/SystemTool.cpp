#include "tools/information/SystemTool.hpp"

#include "tools/information/SystemService.hpp"

namespace SystemTool {

PanelPage page(SystemService& system)
{
    PanelPage page;
    page.view = QStringLiteral("tools/information/SystemView.qml");
    page.services = QVariantMap{{QStringLiteral("system"), QVariant::fromValue(&system)}};
    return page;
}

} // namespace SystemTool
