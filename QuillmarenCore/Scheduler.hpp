#pragma once

#include <functional>
#include <memory>

// A handle to delayed or repeating work on the main thread. Dropping the handle cancels the
// work, so an owner that keeps it in a member cannot be called back after it is gone.
class [[nodiscard]] ScheduledWork {
public:
    struct State {
        bool pending = true;
        std::function<void()> cancel;
    };

    ScheduledWork() = default;
    explicit ScheduledWork(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    ScheduledWork(ScheduledWork&&) noexcept = default;
    ScheduledWork& operator=(ScheduledWork&& other) noexcept
    {
        if (this != &other) {
            cancel();
            m_state = std::move(other.m_state);
        }
        return *this;
    }
    ScheduledWork(const ScheduledWork&) = delete;
    ScheduledWork& operator=(const ScheduledWork&) = delete;
    ~ScheduledWork() { cancel(); }

    // Stops the work before it runs (again). Safe to call at any time, also from the work itself.
    void cancel();
    // True until one-shot work has run or any work was cancelled.
    bool isPending() const { return m_state && m_state->pending; }

private:
    std::shared_ptr<State> m_state;
};

// Runs work later on the main thread. Production uses QtScheduler (QTimer, in the application);
// tests drive a manual scheduler in virtual time, so nothing ever sleeps to wait for a delay.
class Scheduler {
public:
    virtual ~Scheduler() = default;

    // Runs `work` once, `seconds` from now.
    virtual ScheduledWork after(double seconds, std::function<void()> work) = 0;
    // Runs `work` every `seconds` until cancelled; `tolerance` lets the timer coalesce wake-ups.
    virtual ScheduledWork every(double seconds, std::function<void()> work, double tolerance = 0) = 0;
    // Runs `work` once, `seconds` from now on a clock that keeps counting while the computer
    // sleeps: a wait that spans a sleep ends as soon as the time has passed in the world. (The
    // clock of `after` stops during a sleep.) A scheduler without such a clock waits as `after`.
    virtual ScheduledWork afterContinuous(double seconds, std::function<void()> work)
    {
        return after(seconds, std::move(work));
    }

};
