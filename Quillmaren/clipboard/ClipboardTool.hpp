#pragma once

#include "shell/PanelPage.hpp"

class AppCatalog;
class ClipboardService;

// The clipboard tool's page in the panel (ClipboardView): the history may grow taller.
namespace ClipboardTool {

PanelPage page(ClipboardService& clipboard, AppCatalog& apps);

} // namespace ClipboardTool
