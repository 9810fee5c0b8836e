#include "settings/SettingsPanelPage.hpp"


namespace SettingsPanelPage {

PanelPage page(QObject& services)
{
    PanelPage page;
    page.view = QStringLiteral("settings/NotchSettingsView.qml");
    page.services = QVariantMap{{QStringLiteral("services"), QVariant::fromValue(&services)}};
    page.takesViewModel = true;
    return page;
}

} // namespace SettingsPanelPage
