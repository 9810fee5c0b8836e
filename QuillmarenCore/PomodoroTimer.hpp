#pragma once

#include "Date.hpp"
#include "PomodoroConfig.hpp"
#include "PomodoroPhase.hpp"

#include <QHashFunctions>

#include <cstdint>
#include <optional>

// The focus-timer state machine. It owns no clock: every operation that depends on time takes
// the current moment. While running only `endDate` is set, while paused only `pausedRemaining`,
// while idle neither.
struct PomodoroTimer {
    enum class Status { idle, running, paused };

    PomodoroConfig config;
    PomodoroPhase phase = PomodoroPhase::focus;
    Status status = Status::idle;
    std::int64_t completedFocusSessions = 0; // since the last long break or reset
    std::optional<Date> endDate;
    std::optional<double> pausedRemaining;

    // An idle focus phase with no completed sessions.
    explicit PomodoroTimer(PomodoroConfig config) : config(config) {}

    // Seconds left in the current phase at `at`.
    double remaining(Date at) const;
    // Fraction of the current phase done at `at`, 0 to 1; 1 for a phase of no length.
    double progress(Date at) const;

    // Starts an idle phase or resumes a paused one; a running timer is left alone.
    void start(Date now);
    // Pauses a running phase, keeping what is left of it.
    void pause(Date now);
    // Pauses when running, else starts.
    void toggle(Date now);
    // Back to idle in the same phase.
    void restartPhase();
    // Back to an idle focus phase with no completed sessions.
    void reset();
    // Moves to the next phase: a completed focus phase counts and may lead to a long break.
    // The next phase starts at once with auto-start, or when a running phase was skipped.
    void advance(bool completed, Date now);
    void skip(Date now) { advance(false, now); }
    // Finishes the running phase once `now` reaches its end and returns that phase; otherwise
    // changes nothing and returns nothing.
    std::optional<PomodoroPhase> tick(Date now);

    friend bool operator==(const PomodoroTimer&, const PomodoroTimer&) = default;

private:
    double phaseLength() const { return config.duration(phase); }
    void run(Date from, double seconds);
};

inline size_t qHash(PomodoroTimer::Status status, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(status), seed);
}
