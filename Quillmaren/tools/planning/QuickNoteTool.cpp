#include "tools/planning/QuickNoteTool.hpp"

#include "tools/planning/NotesService.hpp"

namespace QuickNoteTool {

PanelPage page(NotesService& notes)
{
    PanelPage page;
    page.view = QStringLiteral("tools/planning/QuickNoteView.qml");
    page.services = QVariantMap{{QStringLiteral("notes"), QVariant::fromValue(&notes)}};
    page.canExpand = true;
    page.flushOnClose = [&notes] { notes.flush(); };
    return page;
}

} // namespace QuickNoteTool
