#include "tools/information/NowPlayingTool.hpp"

#include "tools/information/NowPlayingService.hpp"

namespace NowPlayingTool {

PanelPage page(NowPlayingService& nowPlaying)
{
    PanelPage page;
    page.view = QStringLiteral("tools/information/NowPlayingView.qml");
    page.services = QVariantMap{{QStringLiteral("nowPlaying"), QVariant::fromValue(&nowPlaying)}};
    // The position moves on its own only while the page is on screen.
    page.takesShown = true;
    return page;
}

} // namespace NowPlayingTool
