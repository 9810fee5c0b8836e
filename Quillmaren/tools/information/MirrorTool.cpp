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
    // The camera runs only while the page is on screen (the page also restarts it when the
    // program becomes active while shown).
    page.takesShown = true;
    page.appeared = [&camera] { camera.start(); };
    page.disappeared = [&camera] { camera.stop(); };
    return page;
}

} // namespace MirrorTool
