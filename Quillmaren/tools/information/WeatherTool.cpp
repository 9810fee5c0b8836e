#include "tools/information/WeatherTool.hpp"

#include "shell/ServicePage.hpp"
#include "tools/information/WeatherService.hpp"

namespace WeatherTool {

PanelPage page(WeatherService& weather)
{
    PanelPage page = servicePage("tools/information/WeatherView.qml", "weather", &weather);
    // A forecast gone stale while the page was away is fetched anew each time it comes back.
    page.appeared = [&weather] { weather.refreshIfStale(); };
    // The place search waits and searches only while the page is on screen.
    page.takesShown = true;
    return page;
}

} // namespace WeatherTool
