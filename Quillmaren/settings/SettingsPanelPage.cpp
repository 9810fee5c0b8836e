#include "settings/SettingsPanelPage.hpp"

#include "shell/AppServices.hpp"

namespace SettingsPanelPage {

PanelPage page()
{
    PanelPage page;
    page.view = QStringLiteral("settings/NotchSettingsView.qml");
    page.services = [](AppServices& services) {
        return QVariantMap{{QStringLiteral("services"), QVariant::fromValue(&services)}};
    };
    page.takesViewModel = true;
    return page;
}

} // namespace SettingsPanelPage
