#include "tools/planning/TimerService.hpp"

#include "Clock.hpp"
#include "storage/PersistWriter.hpp"
#include "shell/QtScheduler.hpp"
#include "platform/SystemSounds.hpp"
#include "tools/planning/NoiseEngine.hpp"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace {
const QString settingsFile = QStringLiteral("Timers/settings.json");

// The settings as they are used: lengths bounded, the stored long-break interval kept as it is
// (the timer itself treats one below 1 as 1).
TimerService::Saved loaded(const std::optional<TimerService::Saved>& stored)
{
    TimerService::Saved saved = stored.value_or(TimerService::Saved::defaults());
    saved.config.focus = TimerService::boundedLength(saved.config.focus);
    saved.config.shortBreak = TimerService::boundedLength(saved.config.shortBreak);
    saved.config.longBreak = TimerService::boundedLength(saved.config.longBreak);
    return saved;
}
} // namespace

TimerService::Saved TimerService::Saved::defaults()
{
    return Saved{PomodoroConfig(1500, 300, 900, 4, false), FocusSound::off, 0.4};
}

JSONCoding::Json TimerService::Saved::toJson() const
{
    return JSONCoding::ObjectWriter().field("config", config).field("sound", sound).field("volume", volume).take();
}

TimerService::Saved TimerService::Saved::fromJson(const JSONCoding::Json& json)
{
    JSONCoding::ObjectReader reader(json);
    return Saved{reader.required<PomodoroConfig>("config"), reader.required<FocusSound>("sound"),
                 reader.required<double>("volume")};
}

double TimerService::boundedLength(double seconds)
{
    if (std::isnan(seconds))
        return 0;
    return std::clamp(seconds, 0.0, longestLength);
}

TimerService::TimerService(AudioOutput& audio, SystemSounds& sounds, QObject* parent)
    : TimerService(audio, sounds, Parts{}, parent)
{
}

TimerService::TimerService(AudioOutput& audio, SystemSounds& sounds, Parts parts, QObject* parent)
    : QObject(parent),
      m_scheduler(parts.scheduler ? *parts.scheduler : QtScheduler::main()),
      m_clock(parts.clock ? *parts.clock : Clock::system()),
      m_sounds(sounds),
      m_store(settingsFile),
      m_timer(Saved::defaults().config),
      m_noise(new NoiseEngine(audio, {}, this))
{
    const Saved saved = loaded(m_store.load());
    m_timer = PomodoroTimer(saved.config);
    m_sound = saved.sound;
    m_volume = saved.volume;
}

TimerService::~TimerService() = default;

template <typename Operation>
void TimerService::perform(Operation operation)
{
    const Date now = m_clock.now();
    operation(m_timer, now);
    emit timerChanged();
    syncTicker();
}

void TimerService::toggle()
{
    perform([](PomodoroTimer& timer, Date now) { timer.toggle(now); });
}

void TimerService::skip()
{
    perform([](PomodoroTimer& timer, Date now) { timer.skip(now); });
}

void TimerService::reset()
{
    setFocusTaskTitle(std::nullopt);
    m_timer.reset();
    emit timerChanged();
    syncTicker();
}

void TimerService::startFocus(const QString& taskTitle)
{
    m_timer.reset();
    emit timerChanged();
    setFocusTaskTitle(taskTitle);
    m_timer.start(m_clock.now());
    emit timerChanged();
    syncTicker();
}

void TimerService::setFocusMinutes(double minutes)
{
    setLength(&PomodoroConfig::focus, minutes);
}

void TimerService::setBreakMinutes(double minutes)
{
    setLength(&PomodoroConfig::shortBreak, minutes);
}

void TimerService::setLength(double PomodoroConfig::*length, double minutes)
{
    m_timer.config.*length = boundedLength(minutes * 60);
    emit timerChanged();
    if (m_timer.status == PomodoroTimer::Status::idle) {
        // An idle timer shows the configured length of its phase at once.
        m_timer.restartPhase();
        emit timerChanged();
    }
    save();
}

void TimerService::setSound(FocusSound sound)
{
    if (m_sound != sound) {
        m_sound = sound;
        emit soundChanged();
    }
    syncSound();
    save();
}

void TimerService::setSoundName(const QString& name)
{
    if (const auto sound = FocusSounds::fromRawValue(name))
        setSound(*sound);
}

void TimerService::setVolume(double volume)
{
    if (m_volume != volume) {
        m_volume = volume;
        emit volumeChanged();
    }
    m_noise->setVolume(static_cast<float>(volume));
    save();
}

void TimerService::setFocusTaskTitle(const std::optional<QString>& title)
{
    if (m_focusTaskTitle == title)
        return;
    m_focusTaskTitle = title;
    emit focusTaskTitleChanged();
}

void TimerService::syncTicker(double shortestWait)
{
    if (m_timer.status == PomodoroTimer::Status::running) {
        // Waits for the end, from the phase as it stands now (an operation may have moved it). A
        // wait that ends a moment early finds the phase running and waits the rest.
        const double left = std::max(m_timer.remaining(m_clock.now()), shortestWait);
        QPointer<TimerService> self(this);
        m_ticker = m_scheduler.afterContinuous(left, [self] {
            if (self)
                self->tick();
        });
    } else {
        m_ticker.cancel();
    }
    syncSound();
}

void TimerService::tick()
{
    const std::optional<PomodoroPhase> finished = m_timer.tick(m_clock.now());
    if (finished) {
        emit timerChanged();
        m_sounds.play(*finished == PomodoroPhase::focus ? QStringLiteral("Glass") : QStringLiteral("Hero"));
    }
    // The next phase's end, or the same end again when the clock has not reached it yet. A phase
    // that follows one that just ended waits at least a tick, however short it is: hand-edited
    // lengths of 0 with auto-start finish one phase a tick instead of spinning.
    syncTicker(finished ? shortestPhase : 0.0);
}

void TimerService::catchUp()
{
    if (m_timer.status == PomodoroTimer::Status::running)
        tick();
}

void TimerService::syncSound()
{
    if (m_timer.status == PomodoroTimer::Status::running && m_timer.phase == PomodoroPhase::focus
        && m_sound != FocusSound::off)
        m_noise->play(m_sound, static_cast<float>(m_volume));
    else
        m_noise->stop();
}

void TimerService::save()
{
    m_store.saveInBackground(Saved{m_timer.config, m_sound, m_volume});
}

void TimerService::flush()
{
    PersistWriter::flushRetryingFailedWrites();
}

QString TimerService::statusName() const
{
    switch (m_timer.status) {
    case PomodoroTimer::Status::idle: return QStringLiteral("idle");
    case PomodoroTimer::Status::running: return QStringLiteral("running");
    case PomodoroTimer::Status::paused: return QStringLiteral("paused");
    }
    return {};
}
