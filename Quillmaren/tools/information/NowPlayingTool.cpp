#include "tools/information/NowPlayingTool.hpp"

#include "tools/information/NowPlayingService.hpp"

namespace NowPlayingTool {

PanelPage page(NowPlayingService& nowPlaying)
{
    PanelPage page;
    page.view = QStringLiteral("tools/information/NowPlayingView.qml");
    page.services = QVariantMap{{QStringLiteral("nowPlaying"), QVariant::fromValue(&nowPlaying)}};
    return page;
}

} // namespace NowPlayingTool
