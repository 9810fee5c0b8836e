#pragma once

#include "shell/PanelPage.hpp"

class LaunchAtLogin;
class QObject;

// The settings page in the panel: its frame with the General, Panel, Tools and Activity pages,
// given the panel's view model and the services container. Each showing reads the login
// registration again.
namespace SettingsPanelPage {

PanelPage page(QObject& services, LaunchAtLogin& launchAtLogin);

} // namespace SettingsPanelPage
