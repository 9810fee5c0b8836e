#include "tools/planning/ShortcutsTool.hpp"

#include "tools/planning/ShortcutsService.hpp"

namespace ShortcutsTool {

PanelPage page(ShortcutsService& shortcuts)
{
    PanelPage page;
    page.view = QStringLiteral("tools/planning/ShortcutsView.qml");
    page.services = QVariantMap{{QStringLiteral("shortcuts"), QVariant::fromValue(&shortcuts)}};
    page.takesSession = true;
    return page;
}

} // namespace ShortcutsTool
