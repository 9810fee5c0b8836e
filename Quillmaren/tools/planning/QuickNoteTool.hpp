#pragma once

#include "shell/PanelPage.hpp"

class NotesService;

// The quick note's page in the panel: it may grow taller, and a pending edit is written as
// soon as the panel closes.
namespace QuickNoteTool {

PanelPage page(NotesService& notes);

} // namespace QuickNoteTool
