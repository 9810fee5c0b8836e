#include "tools/information/StocksTool.hpp"

#include "shell/AppServices.hpp"
#include "tools/information/StocksService.hpp"

namespace StocksTool {

PanelPage page()
{
    PanelPage page;
    page.view = QStringLiteral("tools/information/StocksView.qml");
    page.services = [](AppServices& services) {
        return QVariantMap{{QStringLiteral("stocks"), QVariant::fromValue(services.stocks())}};
    };
    page.takesSession = true;
    return page;
}

} // namespace StocksTool
