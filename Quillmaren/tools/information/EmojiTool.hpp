#pragma once

#include "shell/PanelPage.hpp"

class EmojiService;

// The emoji tool's page in the panel: the search field, the flags filter and the grid of emoji
// over the emoji service.
namespace EmojiTool {

PanelPage page(EmojiService& emoji);

} // namespace EmojiTool
