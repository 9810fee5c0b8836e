#include "clipboard/ClipboardTool.hpp"

namespace ClipboardTool {

PanelPage page()
{
    PanelPage page;
    page.canExpand = true;
    return page;
}

} // namespace ClipboardTool
