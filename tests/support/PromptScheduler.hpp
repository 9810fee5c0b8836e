#pragma once

#include "Scheduler.hpp"

#include <QTimer>

#include <memory>

// A scheduler for renders: delayed work runs on the next turn of the event loop, whatever its
// delay, so a page reaches the state it shows after a pause without anyone waiting for it.
// Repeating work never runs.
class PromptScheduler final : public Scheduler {
public:
    ScheduledWork after(double, std::function<void()> work) override
    {
        auto state = std::make_shared<ScheduledWork::State>();
        state->cancel = [] {};
        std::weak_ptr<ScheduledWork::State> weak = state;
        QTimer::singleShot(0, [weak, work = std::move(work)] {
            auto alive = weak.lock();
            if (!alive || !alive->pending)
                return;
            alive->pending = false;
            work();
        });
        return ScheduledWork(state);
    }
    ScheduledWork every(double, std::function<void()>, double = 0) override
    {
        auto state = std::make_shared<ScheduledWork::State>();
        state->cancel = [] {};
        return ScheduledWork(state);
    }
};
