#include "settings/OnboardingPanelPage.hpp"

#include "shell/AppServices.hpp"
#include "shell/HotKeys.hpp"
#include "shell/Onboarding.hpp"

namespace OnboardingPanelPage {

PanelPage page()
{
    PanelPage page;
    page.view = QStringLiteral("settings/OnboardingView.qml");
    page.services = [](AppServices& services) {
        return QVariantMap{{QStringLiteral("onboarding"), QVariant::fromValue(services.onboarding())},
                           {QStringLiteral("tools"), QVariant::fromValue(services.tools())},
                           {QStringLiteral("hotKeys"), QVariant::fromValue(services.hotKeys())}};
    };
    page.takesViewModel = true;
    return page;
}

} // namespace OnboardingPanelPage
