#include "tools/information/StocksTool.hpp"

#include "tools/information/StocksService.hpp"
#include "shell/ServicePage.hpp"

namespace StocksTool {

PanelPage page()
{
    return servicePage("tools/information/StocksView.qml", "stocks", &AppServices::stocks);
}

} // namespace StocksTool
