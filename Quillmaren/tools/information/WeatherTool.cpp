#include "tools/information/WeatherTool.hpp"

#include "shell/ServicePage.hpp"
#include "tools/information/WeatherService.hpp"

namespace WeatherTool {

PanelPage page(WeatherService& weather)
{
    return servicePage("tools/information/WeatherView.qml", "weather", &weather);
}

} // namespace WeatherTool
