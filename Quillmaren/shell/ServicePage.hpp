#pragma once

#include "shell/PanelPage.hpp"

#include <QObject>
#include <QVariant>

// The description of a page that is given its tool's session and one service, under the
// service's name ("weather" → `required property WeatherService weather`).
inline PanelPage servicePage(const char* view, const char* name, QObject* service)
{
    PanelPage page;
    page.view = QString::fromLatin1(view);
    page.services = QVariantMap{{QString::fromLatin1(name), QVariant::fromValue(service)}};
    page.takesSession = true;
    return page;
}
