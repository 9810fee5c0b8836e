#pragma once

#include "shell/PanelPage.hpp"

// The system monitor's page in the panel: it shows the sampler, which samples while the page is on
// screen.
namespace SystemTool {

PanelPage page();

} // namespace SystemTool
