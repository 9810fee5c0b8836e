#pragma once

#include "JSONCoding.hpp"
#include "PomodoroPhase.hpp"

#include <cstdint>

// The focus-timer settings: phase lengths in seconds and the long-break and auto-start rules.
struct PomodoroConfig {
    double focus = 0;
    double shortBreak = 0;
    double longBreak = 0;
    // A long break follows every this many completed focus phases. The initialiser keeps it at
    // least 1; a decoded value is taken as it stands.
    std::int64_t sessionsBeforeLongBreak = 1;
    bool autoStartNext = false;

    PomodoroConfig(double focus, double shortBreak, double longBreak, std::int64_t sessionsBeforeLongBreak,
                   bool autoStartNext);

    // The configured length of a phase, in seconds.
    double duration(PomodoroPhase phase) const;

    JSONCoding::Json toJson() const;
    static PomodoroConfig fromJson(const JSONCoding::Json& json);

    friend bool operator==(const PomodoroConfig&, const PomodoroConfig&) = default;
};
