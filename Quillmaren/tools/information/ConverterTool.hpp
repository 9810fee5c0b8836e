#pragma once

#include "shell/PanelPage.hpp"

class CurrencyService;

// The converter tool's page in the panel, over the exchange-rate service. Its height is the
// tool's own, which follows the stored category (taller for currencies, for the attribution).
namespace ConverterTool {

PanelPage page(CurrencyService& currency);

} // namespace ConverterTool
