#include "tools/information/WeatherTool.hpp"

#include "shell/AppServices.hpp"
#include "tools/information/WeatherService.hpp"

namespace WeatherTool {

PanelPage page()
{
    PanelPage page;
    page.view = QStringLiteral("tools/information/WeatherView.qml");
    page.services = [](AppServices& services) {
        return QVariantMap{{QStringLiteral("weather"), QVariant::fromValue(services.weather())}};
    };
    page.takesSession = true;
    return page;
}

} // namespace WeatherTool
