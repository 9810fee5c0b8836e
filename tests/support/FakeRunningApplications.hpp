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
    QList<qint64> requested;
};
