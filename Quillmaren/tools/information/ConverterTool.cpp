#include "tools/information/ConverterTool.hpp"

#include "shell/AppServices.hpp"
#include "tools/information/CurrencyService.hpp"

namespace ConverterTool {

PanelPage page()
{
    PanelPage page;
    page.view = QStringLiteral("tools/information/ConverterView.qml");
    page.services = [](AppServices& services) {
        return QVariantMap{{QStringLiteral("currency"), QVariant::fromValue(services.currency())}};
    };
    page.takesSession = true;
    return page;
}

} // namespace ConverterTool
