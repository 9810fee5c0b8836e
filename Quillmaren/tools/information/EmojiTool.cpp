#include "tools/information/EmojiTool.hpp"

#include "shell/ServicePage.hpp"
#include "tools/information/EmojiService.hpp"

namespace EmojiTool {

PanelPage page()
{
    return servicePage("tools/information/EmojiView.qml", "emoji", &AppServices::emoji);
}

} // namespace EmojiTool
