#include "clipboard/ClipboardTool.hpp"

#include "clipboard/ClipboardService.hpp"
#include "platform/DigitKeys.hpp"
#include "shell/AppCatalog.hpp"

namespace ClipboardTool {

PanelPage page(ClipboardService& clipboard, AppCatalog& apps, DigitKeys& digitKeys)
{
    PanelPage page;
    page.view = QStringLiteral("clipboard/ClipboardView.qml");
    page.services = QVariantMap{
        {QStringLiteral("clipboard"), QVariant::fromValue(&clipboard)},
        {QStringLiteral("apps"), QVariant::fromValue(&apps)},
        {QStringLiteral("digitKeys"), QVariant::fromValue(&digitKeys)},
    };
    page.takesViewModel = true;
    page.takesSession = true;
    page.canExpand = true;
    // The page's list and the rows' ages ("now", "5 min") are kept current only while it is on
    // screen.
    page.appeared = [&clipboard] { clipboard.setPageShown(true); };
    page.disappeared = [&clipboard] { clipboard.setPageShown(false); };
    page.takesShown = true;
    return page;
}

} // namespace ClipboardTool
