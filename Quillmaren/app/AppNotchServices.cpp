#include "app/AppNotchServices.hpp"

#include "app/AppServices.hpp"
#include "shell/LanguageSwitch.hpp"
#include "shell/Onboarding.hpp"
#include "shell/ToolSettings.hpp"

QObject* AppNotchServices::container() const
{
    return &m_services;
}

ToolSettings& AppNotchServices::tools() const
{
    return *m_services.tools();
}

Onboarding& AppNotchServices::onboarding() const
{
    return *m_services.onboarding();
}

bool AppNotchServices::onboardingPresented() const
{
    // An onboarding that counts as shown without a page drawing it would keep the panel open and
    // tall with nothing in it.
    return !m_services.pageUrl(QStringLiteral("onboarding")).isEmpty() && m_services.onboarding()->isPresented();
}

int AppNotchServices::contentHeight(Tool tool) const
{
    return m_services.contentHeight(tool);
}

bool AppNotchServices::canExpand(Tool tool) const
{
    return m_services.page(tool).canExpand;
}

PanelHold AppNotchServices::holdsPanel(Tool tool) const
{
    return m_services.holdsPanel(tool);
}

void AppNotchServices::flushPages()
{
    m_services.flushPages();
}

void AppNotchServices::applyLanguage(Language language)
{
    m_services.languages()->apply(language);
}
