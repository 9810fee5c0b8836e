#include "shelf/ShelfTool.hpp"

#include "shelf/ShelfActions.hpp"
#include "shelf/TrayDrop.hpp"
#include "shell/AppServices.hpp"

namespace ShelfTool {

PanelPage page()
{
    PanelPage page;
    page.view = QStringLiteral("shelf/ShelfView.qml");
    page.takesViewModel = true;
    page.services = [](AppServices& services) {
        return QVariantMap{{QStringLiteral("shelf"), QVariant::fromValue(services.shelf())},
                           {QStringLiteral("actions"), QVariant::fromValue(services.shelfActions())}};
    };
    return page;
}

} // namespace ShelfTool
