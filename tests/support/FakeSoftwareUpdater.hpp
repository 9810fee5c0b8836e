#pragma once

#include "platform/SoftwareUpdater.hpp"

#include <QList>

// An updater a test drives by hand: it records what the service asks of it and plays the
// framework's side of a check that finds an update.
class FakeSoftwareUpdater final : public SoftwareUpdater {
public:
    void start(SoftwareUpdaterUserInterfaceDelegate* d) override
    {
        delegate = d;
        ++starts;
    }
    bool canCheckForUpdates() const override { return canCheck; }
    bool automaticallyChecksForUpdates() const override { return automatic; }
    void setAutomaticallyChecksForUpdates(bool enabled) override
    {
        automatic = enabled;
        automaticWrites.append(enabled);
    }
    void checkForUpdates() override { ++userChecks; }

    // A check finds `update`; the framework shows it itself unless the delegate keeps it as a
    // gentle reminder. Returns whether the framework showed it.
    bool findUpdate(const AvailableUpdate& update, bool userInitiated, bool immediateFocus)
    {
        bool show = true;
        if (!userInitiated && delegate->supportsGentleScheduledUpdateReminders())
            show = delegate->shouldHandleShowingScheduledUpdate(update, immediateFocus);
        delegate->willHandleShowingUpdate(show, update, userInitiated);
        return show;
    }

    void setCanCheck(bool value)
    {
        canCheck = value;
        emit canCheckForUpdatesChanged();
    }

    SoftwareUpdaterUserInterfaceDelegate* delegate = nullptr;
    int starts = 0;
    int userChecks = 0;
    bool canCheck = true;
    bool automatic = true;
    QList<bool> automaticWrites;
};
