#pragma once

#include "shell/PanelPage.hpp"

class StocksService;

// The stocks tool's page in the panel: the watch list and the chart over the stocks service. The
// page itself starts and stops the minute refresh while it is on screen.
namespace StocksTool {

PanelPage page(StocksService& stocks);

} // namespace StocksTool
