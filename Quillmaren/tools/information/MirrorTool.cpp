#include "tools/information/MirrorTool.hpp"

namespace MirrorTool {

PanelPage page()
{
    PanelPage page;
    page.canExpand = true;
    return page;
}

} // namespace MirrorTool
