#pragma once

#include "shell/PanelPage.hpp"

// The clipboard tool's page in the panel (ClipboardView): the history may grow taller.
namespace ClipboardTool {

PanelPage page();

} // namespace ClipboardTool
