#pragma once

#include "Scheduler.hpp"

#include <functional>

// Work put off while requests keep coming, but not for ever: the last request's work runs `delay`
// after it was made, and at the latest `longestWait` after the first request not yet run (a
// burst of changes gives one save; a steady stream of them still saves now and then). Each
// request replaces the work of the one before. Dropping the object cancels what is pending.
class BoundedDebounce {
public:
    // `scheduler` outlives the object.
    BoundedDebounce(Scheduler& scheduler, double delay, double longestWait)
        : m_scheduler(scheduler), m_delay(delay), m_longestWait(longestWait)
    {
    }

    void request(std::function<void()> work);
    // Drops the pending work, if any; the next request starts a new longest wait.
    void cancel();
    bool isPending() const { return m_afterLast.isPending(); }

private:
    void run();

    Scheduler& m_scheduler;
    const double m_delay;
    const double m_longestWait;
    std::function<void()> m_work;
    ScheduledWork m_afterLast;  // the delay after the last request
    ScheduledWork m_afterFirst; // the longest wait of the first request not yet run
};
