#pragma once

#include "shell/PanelPage.hpp"

class TimerService;

// The timers tool's page in the panel: TimersView over the timer service.
namespace TimersTool {

PanelPage page(TimerService& timers);

} // namespace TimersTool
