#include "notch/NotchServices.hpp"

#include "shell/AppServices.hpp"
#include "shell/LanguageSwitch.hpp"
#include "shell/Onboarding.hpp"
#include "shell/PanelPage.hpp"
#include "shell/ToolSettings.hpp"

namespace {

// The panel over the application's services container.
class AppNotchServices final : public NotchServices {
public:
    explicit AppNotchServices(AppServices& services) : m_services(services) {}

    AppServices* appServices() const override { return &m_services; }
    ToolSettings& tools() const override { return *m_services.tools(); }
    Onboarding& onboarding() const override { return *m_services.onboarding(); }
    bool onboardingPresented() const override
    {
        // An onboarding that counts as shown without a page drawing it would keep the panel open
        // and tall with nothing in it.
        return !m_services.pageUrl(QStringLiteral("onboarding")).isEmpty() && m_services.onboarding()->isPresented();
    }
    int contentHeight(Tool tool) const override { return m_services.contentHeight(tool); }
    bool canExpand(Tool tool) const override { return AppServices::page(tool).canExpand; }
    PanelHold holdsPanel(Tool tool) const override { return m_services.holdsPanel(tool); }
    void flushPages() override { m_services.flushPages(); }
    void applyLanguage(Language language) override { m_services.languages()->apply(language); }

private:
    AppServices& m_services;
};

} // namespace

std::unique_ptr<NotchServices> NotchServices::forApp(AppServices& services)
{
    return std::make_unique<AppNotchServices>(services);
}
