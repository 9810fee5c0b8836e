#include "tools/planning/ShortcutsTool.hpp"

#include "tools/planning/ShortcutsService.hpp"

namespace ShortcutsTool {

PanelPage page(ShortcutsService& shortcuts)
{
    PanelPage page;
    page.view = QStringLiteral("tools/planning/ShortcutsView.qml");
    page.services = QVariantMap{{QStringLiteral("shortcuts"), QVariant::fromValue(&shortcuts)}};
    page.takesSession = true;
    // Listed again each time the page comes on screen (cheap while the last listing is fresh).
    page.appeared = [&shortcuts] { shortcuts.reload(false); };
    return page;
}

} // namespace ShortcutsTool
