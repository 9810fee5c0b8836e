#include "clipboard/ClipboardTool.hpp"

#include "clipboard/ClipboardService.hpp"
#include "shell/AppCatalog.hpp"

namespace ClipboardTool {

PanelPage page(ClipboardService& clipboard, AppCatalog& apps)
{
    PanelPage page;
    page.view = QStringLiteral("clipboard/ClipboardView.qml");
    page.services = QVariantMap{
        {QStringLiteral("clipboard"), QVariant::fromValue(&clipboard)},
        {QStringLiteral("apps"), QVariant::fromValue(&apps)},
    };
    page.takesViewModel = true;
    page.takesSession = true;
    page.canExpand = true;
    return page;
}

} // namespace ClipboardTool
