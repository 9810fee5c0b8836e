#pragma once

#include "notch/NotchServices.hpp"

class AppServices;

// The panel's view of the program's services container. The first-run flow counts as shown only
// while a page of the panel draws it.
class AppNotchServices final : public NotchServices {
public:
    // `services` outlives this.
    explicit AppNotchServices(AppServices& services) : m_services(services) {}

    QObject* container() const override;
    ToolSettings& tools() const override;
    Onboarding& onboarding() const override;
    bool onboardingPresented() const override;
    int contentHeight(Tool tool) const override;
    bool canExpand(Tool tool) const override;
    PanelHold holdsPanel(Tool tool) const override;
    void flushPages() override;
    void applyLanguage(Language language) override;

private:
    AppServices& m_services;
};
