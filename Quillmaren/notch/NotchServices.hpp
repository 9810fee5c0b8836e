#pragma once

#include "Language.hpp"
#include "shell/Tool.hpp"

#include <QString>

#include <memory>

class AppServices;
class Onboarding;
class ToolSettings;

// What the panel uses of the services container: the tool registry, the onboarding state, the
// quick note's flush, the teleprompter's reading state and the language switch. The view model
// reaches them only through this, so tests hand in their own.
class NotchServices {
public:
    virtual ~NotchServices() = default;

    // The container the panel's views reach every service through; may be null.
    virtual AppServices* appServices() const = 0;
    virtual ToolSettings& tools() const = 0;
    virtual Onboarding& onboarding() const = 0;
    // The first-run flow or its quick guide is shown inside the panel.
    virtual bool onboardingPresented() const = 0;
    // The height in points of a tool's page.
    virtual int contentHeight(Tool tool) const = 0;
    // Writes a pending quick-note edit at once; nothing when none is pending.
    virtual void flushQuickNote() = 0;
    // The teleprompter's script is being edited (false: it is read).
    virtual bool teleprompterEditing() const = 0;
    // The teleprompter's script is scrolling.
    virtual bool teleprompterRunning() const = 0;
    // Applies an in-app language choice.
    virtual void applyLanguage(Language language) = 0;

    // The panel's view of `services`.
    //
    // Not there yet, so left out either way: the teleprompter (never reading), the language
    // switch (a new language is stored but not applied), and a page that draws the first-run
    // flow, so the flow never counts as shown in the panel.
    static std::unique_ptr<NotchServices> forApp(AppServices& services);
};
