#include "tools/information/StocksTool.hpp"

#include "shell/ServicePage.hpp"
#include "tools/information/StocksService.hpp"

namespace StocksTool {

PanelPage page(StocksService& stocks)
{
    PanelPage page = servicePage("tools/information/StocksView.qml", "stocks", &stocks);
    // Refreshes at once, then every minute until the page goes away.
    page.appeared = [&stocks] { stocks.start(); };
    page.disappeared = [&stocks] { stocks.stop(); };
    return page;
}

} // namespace StocksTool
