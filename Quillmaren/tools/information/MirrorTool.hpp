#pragma once

#include "shell/PanelPage.hpp"

// The camera mirror's page in the panel: the picture may grow taller.
namespace MirrorTool {

PanelPage page();

} // namespace MirrorTool
