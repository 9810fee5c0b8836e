#pragma once

#include "shell/PanelPage.hpp"

class QObject;

// The settings page in the panel: its frame with the General, Panel, Tools and Activity pages,
// given the panel's view model and the services container.
namespace SettingsPanelPage {

PanelPage page(QObject& services);

} // namespace SettingsPanelPage
