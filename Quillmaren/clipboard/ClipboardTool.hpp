#pragma once

#include "shell/PanelPage.hpp"

class AppCatalog;
class ClipboardService;
class DigitKeys;

// The clipboard tool's page in the panel (ClipboardView): the history may grow taller; the page's
// appearing and going away tell the service whether the page is shown. `digitKeys` gives its
// Ctrl+1..9 the keys of the keyboard's layout.
namespace ClipboardTool {

PanelPage page(ClipboardService& clipboard, AppCatalog& apps, DigitKeys& digitKeys);

} // namespace ClipboardTool
