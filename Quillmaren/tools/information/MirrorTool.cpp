#include "tools/information/MirrorTool.hpp"

#include "tools/information/CameraService.hpp"

namespace MirrorTool {

PanelPage page(CameraService& camera)
{
    PanelPage page;
    page.view = QStringLiteral("tools/information/MirrorView.qml");
    page.services = QVariantMap{{QStringLiteral("camera"), QVariant::fromValue(&camera)}};
    // The preview follows the panel's expansion.
    page.takesViewModel = true;
    page.canExpand = true;
    return page;
}

} // namespace MirrorTool
