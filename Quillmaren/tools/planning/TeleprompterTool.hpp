#pragma once

#include "shell/PanelPage.hpp"

class TeleprompterService;

// The teleprompter's page in the panel. While it reads (not editing) the panel stays open when
// the pointer leaves it, and while the script also runs a click outside does not close it
// either. A pending script edit is written as soon as the panel closes.
namespace TeleprompterTool {

PanelPage page(TeleprompterService& prompter);

// How the teleprompter holds the panel, from its two flags.
PanelHold hold(bool isEditing, bool isRunning);

} // namespace TeleprompterTool
