#pragma once

#include <QString>

#include <functional>
#include <optional>

// The installed applications by identifier (a desktop-file id without ".desktop"): the name the
// desktop shows for one, and a picker to choose one. Main thread only.
class ApplicationDirectory {
public:
    virtual ~ApplicationDirectory() = default;

    // The application's name in the user's language, or nothing when no installed application has
    // that identifier.
    // Never waits for the applications to be read: until they are, it knows none.
    virtual std::optional<QString> displayName(const QString& identifier) const = 0;
    // `changed` runs on the main thread whenever displayName() may answer anew (the installed
    // applications were read). The last one set counts.
    virtual void setNamesChanged(std::function<void()> changed) = 0;

    // Shows a picker over the installed applications without blocking anything else. `done` runs
    // once, on the main thread, with the chosen application's identifier, or nothing when the
    // picker was cancelled or what was chosen is not an application. `prompt` labels the button
    // that confirms, `message` tells what the choice is for. Nothing chosen is ever started.
    virtual void pickApplication(const QString& prompt, const QString& message,
                                 std::function<void(std::optional<QString>)> done) = 0;
};
