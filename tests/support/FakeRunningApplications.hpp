#pragma once

#include "platform/RunningApplications.hpp"

#include <QList>

// Records every quit request instead of sending it.
class FakeRunningApplications final : public RunningApplications {
public:
    bool terminate(qint64 pid) override
    {
        requested.append(pid);
        return true;
    }
    bool hasEnded(qint64 pid) const override { return !running.contains(pid); }
    QList<qint64> requested;
    // Processes that have not ended.
    QList<qint64> running;
};
