#include "tools/information/NowPlayingTool.hpp"

#include "shell/AppServices.hpp"
#include "tools/information/NowPlayingService.hpp"

namespace NowPlayingTool {

PanelPage page()
{
    PanelPage page;
    page.view = QStringLiteral("tools/information/NowPlayingView.qml");
    page.services = [](AppServices& services) {
        return QVariantMap{{QStringLiteral("nowPlaying"), QVariant::fromValue(services.nowPlaying())}};
    };
    page.appeared = [](AppServices& services) { services.beginMusicView(); };
    page.disappeared = [](AppServices& services) { services.endMusicView(); };
    return page;
}

} // namespace NowPlayingTool
