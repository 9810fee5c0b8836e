#pragma once

#include "Scheduler.hpp"

#include <memory>

class QtSchedulerTimers;

// The production scheduler. Work asked for on the thread that made the scheduler runs from one
// object's own timers, so a piece of work costs neither an object of its own nor a deferred
// deletion (a posted event, which takes one more turn of the event loop) once it has run; work
// asked for on another thread gets a QTimer of that thread, as before. A continuous wait is a
// timer on the kernel's boot-time clock (which counts while the machine is suspended), watched by
// the main thread's event loop. Handles may outlive the scheduler: cancelling them then does
// nothing.
class QtScheduler final : public Scheduler {
public:
    QtScheduler();
    ~QtScheduler() override;

    ScheduledWork after(double seconds, std::function<void()> work) override;
    ScheduledWork every(double seconds, std::function<void()> work, double tolerance = 0) override;
    ScheduledWork afterContinuous(double seconds, std::function<void()> work) override;

    // The main thread's scheduler.
    static Scheduler& main();

private:
    std::unique_ptr<QtSchedulerTimers> m_timers;
};
