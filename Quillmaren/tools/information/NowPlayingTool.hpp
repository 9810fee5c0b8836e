#pragma once

#include "shell/PanelPage.hpp"

// The now-playing page in the panel: while it shows, the player is followed even without the
// music badge.
namespace NowPlayingTool {

PanelPage page();

} // namespace NowPlayingTool
