#include "tools/planning/TimedFlag.hpp"

#include "shell/QtScheduler.hpp"

#include <algorithm>

TimedFlag::TimedFlag(QObject* parent) : TimedFlag(QtScheduler::main(), 1, parent) {}

TimedFlag::TimedFlag(Scheduler& scheduler, double duration, QObject* parent)
    : QObject(parent), m_scheduler(scheduler), m_duration(duration)
{
}

void TimedFlag::setDuration(double seconds)
{
    if (seconds == m_duration)
        return;
    m_duration = seconds;
    emit durationChanged();
}

void TimedFlag::raise()
{
    std::erase_if(m_timers, [](const ScheduledWork& timer) { return !timer.isPending(); });
    setOn(true);
    m_timers.push_back(m_scheduler.after(m_duration, [this] { setOn(false); }));
}

void TimedFlag::lower()
{
    setOn(false);
}

void TimedFlag::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    emit onChanged();
}
