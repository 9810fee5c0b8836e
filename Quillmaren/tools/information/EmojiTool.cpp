#include "tools/information/EmojiTool.hpp"

#include "shell/ServicePage.hpp"
#include "tools/information/EmojiService.hpp"

namespace EmojiTool {

PanelPage page(EmojiService& emoji)
{
    PanelPage page = servicePage("tools/information/EmojiView.qml", "emoji", &emoji);
    // The window in use as the panel opened is where an emoji goes.
    // Whether emoji can be typed into it is asked again each time, as it may have changed.
    page.appeared = [&emoji] {
        emoji.refreshPasteTarget();
        emoji.checkDirectInsertion();
    };
    page.disappeared = [] {};
    return page;
}

} // namespace EmojiTool
