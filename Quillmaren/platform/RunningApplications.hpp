#pragma once

#include <QtGlobal>

// The other running instances of this program.
class RunningApplications {
public:
    virtual ~RunningApplications() = default;

    // Sends the cooperative quit request to the instance of this program running as `pid`, without
    // waiting. Sends nothing, and returns false, unless `pid` is another process of this user
    // running this very executable: never the caller itself, never a process group, never "all".
    virtual bool terminate(qint64 pid) = 0;
    // Whether the process `pid` has ended: it no longer exists, or it has exited and only waits
    // to be reaped (it holds nothing any more).
    virtual bool hasEnded(qint64 pid) const = 0;
};
