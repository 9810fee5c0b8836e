#include "tools/information/EmojiTool.hpp"

#include "shell/ServicePage.hpp"
#include "tools/information/EmojiService.hpp"

namespace EmojiTool {

PanelPage page()
{
    PanelPage page = servicePage("tools/information/EmojiView.qml", "emoji", &AppServices::emoji);
    // The window in use as the panel opened is where an emoji goes.
    page.appeared = [](AppServices& services) { services.emoji()->refreshPasteTarget(); };
    page.disappeared = [](AppServices&) {};
    return page;
}

} // namespace EmojiTool
