#include "shell/ShownTick.hpp"

#include "shell/QtScheduler.hpp"

#include <cmath>

ShownTick::ShownTick(std::function<Date()> now, std::function<void()> tick, Scheduler* scheduler)
    : m_now(std::move(now)), m_tick(std::move(tick)), m_scheduler(scheduler ? *scheduler : QtScheduler::main())
{
}

void ShownTick::setRunning(bool running)
{
    if (running == isRunning())
        return;
    if (running)
        arm();
    else
        m_work.cancel();
}

double ShownTick::delayToNextMinute(Date now)
{
    const double seconds = now.sinceReference;
    if (!std::isfinite(seconds))
        return 60;
    const double next = (std::floor(seconds / 60) + 1) * 60;
    return next - seconds + margin;
}

void ShownTick::arm()
{
    m_work = m_scheduler.after(delayToNextMinute(m_now()), [this] {
        arm();
        m_tick();
    });
}
