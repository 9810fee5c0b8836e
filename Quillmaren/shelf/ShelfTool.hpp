#pragma once

#include "shell/PanelPage.hpp"

class ShelfActions;
class TrayDrop;

// The shelf tool's page in the panel: the share tile beside the shelf (shelf/ShelfView.qml),
// given the panel's view model, the process-wide shelf and the shelf's actions.
namespace ShelfTool {

PanelPage page(TrayDrop& shelf, ShelfActions& actions);

} // namespace ShelfTool
