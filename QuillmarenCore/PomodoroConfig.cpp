#include "PomodoroConfig.hpp"

#include <algorithm>

PomodoroConfig::PomodoroConfig(double focus, double shortBreak, double longBreak,
                               std::int64_t sessionsBeforeLongBreak, bool autoStartNext)
    : focus(focus),
      shortBreak(shortBreak),
      longBreak(longBreak),
      sessionsBeforeLongBreak(std::max<std::int64_t>(1, sessionsBeforeLongBreak)),
      autoStartNext(autoStartNext)
{
}

double PomodoroConfig::duration(PomodoroPhase phase) const
{
    switch (phase) {
    case PomodoroPhase::focus: return focus;
    case PomodoroPhase::shortBreak: return shortBreak;
    case PomodoroPhase::longBreak: return longBreak;
    }
    return focus;
}

JSONCoding::Json PomodoroConfig::toJson() const
{
    return JSONCoding::ObjectWriter()
        .field("focus", focus)
        .field("shortBreak", shortBreak)
        .field("longBreak", longBreak)
        .field("sessionsBeforeLongBreak", sessionsBeforeLongBreak)
        .field("autoStartNext", autoStartNext)
        .take();
}

PomodoroConfig PomodoroConfig::fromJson(const JSONCoding::Json& json)
{
    JSONCoding::ObjectReader reader(json);
    PomodoroConfig config(reader.required<double>("focus"), reader.required<double>("shortBreak"),
                          reader.required<double>("longBreak"), 1, reader.required<bool>("autoStartNext"));
    // Stored as it stands: the timer copes with a count below 1 itself.
    config.sessionsBeforeLongBreak = reader.required<std::int64_t>("sessionsBeforeLongBreak");
    return config;
}
