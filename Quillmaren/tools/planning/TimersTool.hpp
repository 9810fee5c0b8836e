#pragma once

#include "shell/PanelPage.hpp"

// The timers tool's page in the panel: TimersView over the timer service.
namespace TimersTool {

PanelPage page();

} // namespace TimersTool
