#include "settings/SettingsPanelPage.hpp"

#include "settings/LaunchAtLogin.hpp"

namespace SettingsPanelPage {

PanelPage page(QObject& services, LaunchAtLogin& launchAtLogin)
{
    PanelPage page;
    page.view = QStringLiteral("settings/NotchSettingsView.qml");
    page.services = QVariantMap{{QStringLiteral("services"), QVariant::fromValue(&services)}};
    page.takesViewModel = true;
    // The login registration may have changed elsewhere since the page was last shown.
    page.appeared = [&launchAtLogin] { launchAtLogin.refresh(); };
    return page;
}

} // namespace SettingsPanelPage
