#include "notch/NotchServices.hpp"

#include "shell/Onboarding.hpp"
#include "shell/ToolSettings.hpp"
#include "shell/UserDefaults.hpp"

namespace {

// The panel's services while the container does not yet provide them: the tool registry over its
// stored "Config" values, the onboarding state over the standard user defaults, no quick note and
// no teleprompter.
class StandaloneNotchServices final : public NotchServices {
public:
    explicit StandaloneNotchServices(AppServices* services)
        : m_services(services),
          m_tools(std::make_unique<ConfigToolSettingsStore>()),
          m_onboarding(UserDefaults::standard())
    {
        // No panel page draws the first-run flow here, so it must not count as shown (it would
        // keep the panel open and tall).
        m_onboarding.setPresented(false);
    }

    AppServices* appServices() const override { return m_services; }
    ToolSettings& tools() const override { return m_tools; }
    Onboarding& onboarding() const override { return m_onboarding; }
    int contentHeight(Tool tool) const override { return tool.contentHeight(); }
    void flushQuickNote() override {}
    bool teleprompterEditing() const override { return true; }
    bool teleprompterRunning() const override { return false; }
    void applyLanguage(Language) override {}

private:
    AppServices* m_services;
    mutable ToolSettings m_tools;
    mutable Onboarding m_onboarding;
};

} // namespace

std::unique_ptr<NotchServices> NotchServices::forApp(AppServices* services)
{
    return std::make_unique<StandaloneNotchServices>(services);
}
