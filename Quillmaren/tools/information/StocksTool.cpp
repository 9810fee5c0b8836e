#include "tools/information/StocksTool.hpp"

#include "shell/ServicePage.hpp"
#include "tools/information/StocksService.hpp"

namespace StocksTool {

PanelPage page(StocksService& stocks)
{
    return servicePage("tools/information/StocksView.qml", "stocks", &stocks);
}

} // namespace StocksTool
