#pragma once

#include "shell/PanelPage.hpp"

class NowPlayingService;

// The now-playing page in the panel. While it shows, the program follows the player even without
// the music badge (the tools table ties that to the page's appearing and going away).
namespace NowPlayingTool {

PanelPage page(NowPlayingService& nowPlaying);

} // namespace NowPlayingTool
