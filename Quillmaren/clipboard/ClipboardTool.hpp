#pragma once

#include "shell/PanelPage.hpp"

class AppCatalog;
class ClipboardService;

// The clipboard tool's page in the panel (ClipboardView): the history may grow taller; the page's
// appearing and going away tell the service whether the page is shown.
namespace ClipboardTool {

PanelPage page(ClipboardService& clipboard, AppCatalog& apps);

} // namespace ClipboardTool
