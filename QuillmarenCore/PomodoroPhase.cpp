#include "PomodoroPhase.hpp"

QString rawValue(PomodoroPhase phase)
{
    switch (phase) {
    case PomodoroPhase::focus: return QStringLiteral("focus");
    case PomodoroPhase::shortBreak: return QStringLiteral("shortBreak");
    case PomodoroPhase::longBreak: return QStringLiteral("longBreak");
    }
    return {};
}

std::optional<PomodoroPhase> pomodoroPhase(const QString& rawValue)
{
    for (auto phase : {PomodoroPhase::focus, PomodoroPhase::shortBreak, PomodoroPhase::longBreak})
        if (rawValue == ::rawValue(phase))
            return phase;
    return std::nullopt;
}

PomodoroPhase JSONCoding::Coder<PomodoroPhase>::decode(const Json& json)
{
    const QString text = Coder<QString>::decode(json);
    const auto phase = pomodoroPhase(text);
    if (!phase)
        throw DecodeError("not a focus-timer phase: " + toStdString(text));
    return *phase;
}
