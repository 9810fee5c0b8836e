#include "tools/information/ConverterTool.hpp"

#include "tools/information/CurrencyService.hpp"
#include "shell/ServicePage.hpp"

namespace ConverterTool {

PanelPage page()
{
    return servicePage("tools/information/ConverterView.qml", "currency", &AppServices::currency);
}

} // namespace ConverterTool
