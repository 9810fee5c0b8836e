#include "settings/OnboardingPanelPage.hpp"

#include "shell/HotKeys.hpp"
#include "shell/Onboarding.hpp"
#include "shell/ToolSettings.hpp"

namespace OnboardingPanelPage {

PanelPage page(Onboarding& onboarding, ToolSettings& tools, HotKeys& hotKeys)
{
    PanelPage page;
    page.view = QStringLiteral("settings/OnboardingView.qml");
    page.services = QVariantMap{{QStringLiteral("onboarding"), QVariant::fromValue(&onboarding)},
                                {QStringLiteral("tools"), QVariant::fromValue(&tools)},
                                {QStringLiteral("hotKeys"), QVariant::fromValue(&hotKeys)}};
    page.takesViewModel = true;
    return page;
}

} // namespace OnboardingPanelPage
