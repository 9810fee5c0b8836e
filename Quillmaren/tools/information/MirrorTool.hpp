#pragma once

#include "shell/PanelPage.hpp"

class CameraService;

// The camera mirror's page in the panel: the picture may grow taller, and it is as wide as the
// expanded panel then.
namespace MirrorTool {

PanelPage page(CameraService& camera);

} // namespace MirrorTool
