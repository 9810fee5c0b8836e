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

    // The panel's view of `services`. Until the container offers everything the panel reads, the
    // pieces it lacks are kept here: the tool settings over the stored "Config" values, the
    // onboarding state over the standard user defaults; the quick note, the teleprompter and the
    // language switch are not there yet.
    static std::unique_ptr<NotchServices> forApp(AppServices* services);
};
