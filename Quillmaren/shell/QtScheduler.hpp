#pragma once

#include "Scheduler.hpp"

// The production scheduler: each piece of work is a QTimer on the main thread.
class QtScheduler final : public Scheduler {
public:
    ScheduledWork after(double seconds, std::function<void()> work) override;
    ScheduledWork every(double seconds, std::function<void()> work, double tolerance = 0) override;

    // The main thread's scheduler.
    static Scheduler& main();
};
