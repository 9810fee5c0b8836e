#include "notch/NotchServices.hpp"

#include "shell/AppServices.hpp"
#include "shell/LanguageSwitch.hpp"
#include "shell/Onboarding.hpp"
#include "shell/ToolSettings.hpp"
#include "tools/planning/NotesService.hpp"

namespace {

// What neither kind of services offers yet.
class PendingNotchServices : public NotchServices {
public:
    // No page of the panel draws the first-run flow yet; an onboarding that counts as shown would
    // keep the panel open and tall with nothing in it.
    bool onboardingPresented() const override { return false; }
    int contentHeight(Tool tool) const override { return tool.contentHeight(); }
    bool teleprompterEditing() const override { return true; }
    bool teleprompterRunning() const override { return false; }
    void applyLanguage(Language) override {}
};

// The panel over the application's services container.
class AppNotchServices final : public PendingNotchServices {
public:
    explicit AppNotchServices(AppServices* services) : m_services(services) {}

    AppServices* appServices() const override { return m_services; }
    ToolSettings& tools() const override { return *m_services->tools(); }
    Onboarding& onboarding() const override { return *m_services->onboarding(); }
    void applyLanguage(Language language) override
    {
        if (LanguageSwitch* languages = m_services->languages())
            languages->apply(language);
    }
    void flushQuickNote() override
    {
        if (NotesService* notes = m_services->notes())
            notes->flush();
    }

private:
    AppServices* m_services;
};

} // namespace

std::unique_ptr<NotchServices> NotchServices::forApp(AppServices& services)
{
    return std::make_unique<AppNotchServices>(&services);
}
