#pragma once

#include "Scheduler.hpp"

// The production scheduler: each piece of work is a QTimer on the main thread; a continuous wait
// is a timer on the kernel's boot-time clock (which counts while the machine is suspended),
// watched by the main thread's event loop.
class QtScheduler final : public Scheduler {
public:
    ScheduledWork after(double seconds, std::function<void()> work) override;
    ScheduledWork every(double seconds, std::function<void()> work, double tolerance = 0) override;
    ScheduledWork afterContinuous(double seconds, std::function<void()> work) override;

    // The main thread's scheduler.
    static Scheduler& main();
};
