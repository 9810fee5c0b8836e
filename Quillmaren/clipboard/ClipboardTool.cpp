#include "clipboard/ClipboardTool.hpp"

#include "clipboard/ClipboardService.hpp"
#include "shell/AppCatalog.hpp"
#include "shell/AppServices.hpp"

namespace ClipboardTool {

PanelPage page()
{
    PanelPage page;
    page.view = QStringLiteral("clipboard/ClipboardView.qml");
    page.services = [](AppServices& services) {
        return QVariantMap{
            {QStringLiteral("clipboard"), QVariant::fromValue(services.clipboard())},
            {QStringLiteral("apps"), QVariant::fromValue(services.apps())},
        };
    };
    page.takesViewModel = true;
    page.takesSession = true;
    page.canExpand = true;
    return page;
}

} // namespace ClipboardTool
