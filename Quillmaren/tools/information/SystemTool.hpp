#pragma once

#include "shell/PanelPage.hpp"

class SystemService;

// The system monitor's page in the panel: it shows the sampler, which samples while the page is on
// screen.
namespace SystemTool {

PanelPage page(SystemService& system);

} // namespace SystemTool
