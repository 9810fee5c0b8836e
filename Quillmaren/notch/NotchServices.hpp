#pragma once

#include "Language.hpp"
#include "shell/PanelPage.hpp"
#include "shell/Tool.hpp"

#include <QString>

class Onboarding;
class QObject;
class ToolSettings;

// What the panel uses of the services container: the tool registry, the onboarding state, what
// the pages need of the panel (height, growing, holding it open, writing at close) and the
// language switch. The view model reaches them only through this; the program hands in its
// container's (AppNotchServices), tests their own.
class NotchServices {
public:
    virtual ~NotchServices() = default;

    // The container the panel's views reach every service and page through (its QML type).
    virtual QObject* container() const = 0;
    virtual ToolSettings& tools() const = 0;
    virtual Onboarding& onboarding() const = 0;
    // The first-run flow or its quick guide is shown inside the panel.
    virtual bool onboardingPresented() const = 0;
    // The height in points of a tool's page.
    virtual int contentHeight(Tool tool) const = 0;
    // Whether the panel may grow taller for a tool's page.
    virtual bool canExpand(Tool tool) const = 0;
    // Whether a tool's page holds the panel open right now.
    virtual PanelHold holdsPanel(Tool tool) const = 0;
    // Writes at once what the pages keep pending (the panel closed).
    virtual void flushPages() = 0;
    // Applies an in-app language choice.
    virtual void applyLanguage(Language language) = 0;
};
