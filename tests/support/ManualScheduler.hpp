#pragma once

#include "Clock.hpp"
#include "Scheduler.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Virtual time for tests: work runs only when the test advances the clock past its due time.
// It is also the clock, so "now" and the delays always agree.
class ManualScheduler final : public Scheduler, public Clock {
public:
    explicit ManualScheduler(Date start = Date{700000000.0}) : m_now(start) {}

    ScheduledWork after(double seconds, std::function<void()> work) override;
    ScheduledWork every(double seconds, std::function<void()> work, double tolerance = 0) override;
    // Virtual time has no sleep: the same wait as `after`, counted in `continuousWaits`.
    ScheduledWork afterContinuous(double seconds, std::function<void()> work) override
    {
        ++continuousWaits;
        return after(seconds, std::move(work));
    }
    int continuousWaits = 0;

    Date now() const override { return m_now; }

    // Moves time forward, running every piece of work that falls due on the way, in due order.
    void advance(double seconds);
    // The wall clock is set, forward or back, by `seconds`: readings jump, while pending work
    // keeps the time left to it, as the system's timers do. Nothing runs.
    void setClock(double seconds);
    // Runs work that is due now without moving time.
    void runDue() { advance(0); }
    // Number of pieces of work that are still pending.
    int pendingCount() const;
    // Seconds until the earliest pending work falls due; nothing when none is pending.
    std::optional<double> nextDueIn() const;

private:
    struct Entry {
        std::weak_ptr<ScheduledWork::State> state;
        Date due;
        double interval; // 0 for one-shot work
        std::shared_ptr<std::function<void()>> work;
        quint64 order;
    };
    ScheduledWork add(double seconds, double interval, std::function<void()> work);

    Date m_now;
    quint64 m_nextOrder = 0;
    std::vector<Entry> m_entries;
};
