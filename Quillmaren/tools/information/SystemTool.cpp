#include "tools/information/SystemTool.hpp"

#include "tools/information/SystemService.hpp"

namespace SystemTool {

PanelPage page(SystemService& system)
{
    PanelPage page;
    page.view = QStringLiteral("tools/information/SystemView.qml");
    page.services = QVariantMap{{QStringLiteral("system"), QVariant::fromValue(&system)}};
    // Samples only while somebody looks.
    page.appeared = [&system] { system.start(); };
    page.disappeared = [&system] { system.stop(); };
    return page;
}

} // namespace SystemTool
