#pragma once

#include "Date.hpp"
#include "Scheduler.hpp"

#include <functional>

// Keeps a page's texts that are relative to now ("5 min", overdue, today) current while the page
// is on screen, and costs nothing while it is not: while running it calls `tick` just after every
// whole minute of `now` (when a due time passes or the day turns: due times and days begin on a
// minute), and nothing is scheduled while it is stopped. The page computes its texts afresh when
// it comes on screen; the tick only keeps them so.
//
//     ShownTick m_tick{[this] { return m_service->now(); }, [this] { refreshIfChanged(); }};
//     void setShown(bool shown) { ...; m_tick.setRunning(shown); }
class ShownTick {
public:
    // The delay after the minute at which the tick runs, so that it lands past the boundary.
    static constexpr double margin = 0.05;

    ShownTick(std::function<Date()> now, std::function<void()> tick, Scheduler* scheduler = nullptr);

    void setRunning(bool running);
    bool isRunning() const { return m_work.isPending(); }

    // Seconds from `now` to just after the next whole minute.
    static double delayToNextMinute(Date now);

private:
    void arm();

    std::function<Date()> m_now;
    std::function<void()> m_tick;
    Scheduler& m_scheduler;
    ScheduledWork m_work;
};
