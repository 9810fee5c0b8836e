#pragma once

#include "shell/PanelPage.hpp"

class ShortcutsService;

// The shortcuts page in the panel: it keeps its search text in the tool's session.
namespace ShortcutsTool {

PanelPage page(ShortcutsService& shortcuts);

} // namespace ShortcutsTool
