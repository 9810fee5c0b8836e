#pragma once

#include "shell/PanelPage.hpp"

class WeatherService;

// The weather tool's page in the panel: the forecast and the place search over the weather
// service.
namespace WeatherTool {

PanelPage page(WeatherService& weather);

} // namespace WeatherTool
