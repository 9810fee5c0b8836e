#include "shelf/ShelfTool.hpp"

#include "shelf/ShelfActions.hpp"
#include "shelf/TrayDrop.hpp"

namespace ShelfTool {

PanelPage page(TrayDrop& shelf, ShelfActions& actions)
{
    PanelPage page;
    page.view = QStringLiteral("shelf/ShelfView.qml");
    page.takesViewModel = true;
    page.services = QVariantMap{{QStringLiteral("shelf"), QVariant::fromValue(&shelf)},
                                {QStringLiteral("actions"), QVariant::fromValue(&actions)}};
    return page;
}

} // namespace ShelfTool
