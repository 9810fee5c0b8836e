#include "PomodoroTimer.hpp"

#include <algorithm>
#include <limits>

double PomodoroTimer::remaining(Date at) const
{
    switch (status) {
    case Status::running: return std::max(0.0, endDate.value_or(at) - at);
    case Status::paused: return pausedRemaining.value_or(phaseLength());
    case Status::idle: break;
    }
    return phaseLength();
}

double PomodoroTimer::progress(Date at) const
{
    const double total = phaseLength();
    if (!(total > 0))
        return 1;
    return std::clamp(1 - remaining(at) / total, 0.0, 1.0);
}

void PomodoroTimer::run(Date from, double seconds)
{
    endDate = from + seconds;
    pausedRemaining.reset();
    status = Status::running;
}

void PomodoroTimer::start(Date now)
{
    switch (status) {
    case Status::running: return;
    case Status::paused: run(now, pausedRemaining.value_or(phaseLength())); return;
    case Status::idle: run(now, phaseLength()); return;
    }
}

void PomodoroTimer::pause(Date now)
{
    if (status != Status::running)
        return;
    pausedRemaining = std::max(0.0, endDate.value_or(now) - now);
    endDate.reset();
    status = Status::paused;
}

void PomodoroTimer::toggle(Date now)
{
    if (status == Status::running)
        pause(now);
    else
        start(now);
}

void PomodoroTimer::restartPhase()
{
    status = Status::idle;
    endDate.reset();
    pausedRemaining.reset();
}

void PomodoroTimer::reset()
{
    restartPhase();
    phase = PomodoroPhase::focus;
    completedFocusSessions = 0;
}

void PomodoroTimer::advance(bool completed, Date now)
{
    const bool wasRunning = status == Status::running;
    switch (phase) {
    case PomodoroPhase::shortBreak:
        phase = PomodoroPhase::focus;
        break;
    case PomodoroPhase::longBreak:
        phase = PomodoroPhase::focus;
        completedFocusSessions = 0;
        break;
    case PomodoroPhase::focus: {
        if (completed && completedFocusSessions < std::numeric_limits<std::int64_t>::max())
            ++completedFocusSessions;
        // A stored count below 1 would leave no rule for the long break: it counts as 1.
        const std::int64_t every = std::max<std::int64_t>(1, config.sessionsBeforeLongBreak);
        const bool longBreakDue = completed && completedFocusSessions >= 1 && completedFocusSessions % every == 0;
        phase = longBreakDue ? PomodoroPhase::longBreak : PomodoroPhase::shortBreak;
        break;
    }
    }
    restartPhase();
    if (config.autoStartNext || (!completed && wasRunning))
        run(now, phaseLength());
}

std::optional<PomodoroPhase> PomodoroTimer::tick(Date now)
{
    if (status != Status::running || !endDate || now < *endDate)
        return std::nullopt;
    const PomodoroPhase finished = phase;
    advance(true, now);
    return finished;
}
