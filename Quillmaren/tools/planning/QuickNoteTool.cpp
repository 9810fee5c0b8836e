#include "tools/planning/QuickNoteTool.hpp"

#include "shell/AppServices.hpp"
#include "tools/planning/NotesService.hpp"

namespace QuickNoteTool {

PanelPage page()
{
    PanelPage page;
    page.view = QStringLiteral("tools/planning/QuickNoteView.qml");
    page.services = [](AppServices& services) {
        return QVariantMap{{QStringLiteral("notes"), QVariant::fromValue(services.notes())}};
    };
    page.canExpand = true;
    page.flushOnClose = [](AppServices& services) { services.notes()->flush(); };
    return page;
}

} // namespace QuickNoteTool
