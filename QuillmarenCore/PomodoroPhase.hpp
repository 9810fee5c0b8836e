#pragma once

#include "JSONCoding.hpp"

#include <QHashFunctions>
#include <QString>

#include <optional>

// The phases of the focus timer, stored by their raw text.
enum class PomodoroPhase { focus, shortBreak, longBreak };

// "focus", "shortBreak" or "longBreak".
QString rawValue(PomodoroPhase phase);
// The phase with this raw text, or nothing.
std::optional<PomodoroPhase> pomodoroPhase(const QString& rawValue);

inline bool isBreak(PomodoroPhase phase) { return phase != PomodoroPhase::focus; }

inline size_t qHash(PomodoroPhase phase, size_t seed = 0) noexcept { return qHash(static_cast<int>(phase), seed); }

template <>
struct JSONCoding::Coder<PomodoroPhase> {
    static Json encode(PomodoroPhase phase) { return Coder<QString>::encode(rawValue(phase)); }
    static PomodoroPhase decode(const Json& json);
};
