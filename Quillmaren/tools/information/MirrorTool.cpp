#include "tools/information/MirrorTool.hpp"

#include "shell/AppServices.hpp"
#include "tools/information/CameraService.hpp"

namespace MirrorTool {

PanelPage page()
{
    PanelPage page;
    page.view = QStringLiteral("tools/information/MirrorView.qml");
    page.services = [](AppServices& services) {
        return QVariantMap{{QStringLiteral("camera"), QVariant::fromValue(services.camera())}};
    };
    // The preview follows the panel's expansion.
    page.takesViewModel = true;
    page.canExpand = true;
    return page;
}

} // namespace MirrorTool
