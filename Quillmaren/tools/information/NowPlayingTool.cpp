#include "tools/information/NowPlayingTool.hpp"

#include "shell/AppServices.hpp"

namespace NowPlayingTool {

PanelPage page()
{
    PanelPage page;
    page.appeared = [](AppServices& services) { services.beginMusicView(); };
    page.disappeared = [](AppServices& services) { services.endMusicView(); };
    return page;
}

} // namespace NowPlayingTool
