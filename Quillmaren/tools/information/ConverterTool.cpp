#include "tools/information/ConverterTool.hpp"

#include "shell/ServicePage.hpp"
#include "tools/information/CurrencyService.hpp"

namespace ConverterTool {

PanelPage page(CurrencyService& currency)
{
    PanelPage page = servicePage("tools/information/ConverterView.qml", "currency", &currency);
    // The units are prepared (and the rates asked for) each time the page comes on screen.
    page.takesShown = true;
    return page;
}

} // namespace ConverterTool
