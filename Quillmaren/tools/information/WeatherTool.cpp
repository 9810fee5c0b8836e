#include "tools/information/WeatherTool.hpp"

#include "tools/information/WeatherService.hpp"
#include "shell/ServicePage.hpp"

namespace WeatherTool {

PanelPage page()
{
    return servicePage("tools/information/WeatherView.qml", "weather", &AppServices::weather);
}

} // namespace WeatherTool
