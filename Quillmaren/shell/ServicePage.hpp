#pragma once

#include "shell/AppServices.hpp"
#include "shell/PanelPage.hpp"

// The description of a page that is given its tool's session and one service of the container,
// under the service's name ("weather" → `required property WeatherService weather`).
template <typename Service>
PanelPage servicePage(const char* view, const char* name, Service* (AppServices::*service)() const)
{
    PanelPage page;
    page.view = QString::fromLatin1(view);
    page.services = [name, service](AppServices& services) {
        return QVariantMap{{QString::fromLatin1(name), QVariant::fromValue((services.*service)())}};
    };
    page.takesSession = true;
    return page;
}
