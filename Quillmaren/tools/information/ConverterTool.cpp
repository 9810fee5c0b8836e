#include "tools/information/ConverterTool.hpp"

#include "shell/ServicePage.hpp"
#include "tools/information/CurrencyService.hpp"

namespace ConverterTool {

PanelPage page(CurrencyService& currency)
{
    return servicePage("tools/information/ConverterView.qml", "currency", &currency);
}

} // namespace ConverterTool
