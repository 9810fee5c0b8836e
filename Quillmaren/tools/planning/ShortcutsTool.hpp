#pragma once

#include "shell/PanelPage.hpp"

// The shortcuts page in the panel: it keeps its search text in the tool's session.
namespace ShortcutsTool {

PanelPage page();

} // namespace ShortcutsTool
