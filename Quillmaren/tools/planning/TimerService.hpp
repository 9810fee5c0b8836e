#pragma once

#include "PomodoroTimer.hpp"
#include "Scheduler.hpp"
#include "storage/JSONStore.hpp"
#include "tools/planning/FocusSound.hpp"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class AudioOutput;
class Clock;
class NoiseEngine;
class SystemSounds;

// The one pomodoro timer of the application, read by the timers page, the todos page and the
// closed notch's timer badge, and driven by them and by quick search.
//
// Settings (the timer's configuration, the focus sound and its volume) live in
// "Timers/settings.json" below the support folder, one object with the keys "config", "sound"
// and "volume", all required: a file that is missing or does not decode as a whole gives all the
// defaults (25/5/15 minutes, a long break after 4 sessions, no auto-start, sound off, volume 0.4)
// and is not written until a setting changes. Lengths read from the file are kept within
// 0 s ... 7 days. The timer's state and the task title are never stored: every launch starts
// idle in a focus phase.
//
// While the timer runs, one piece of work waits for the end of the phase (and nothing wakes the
// program before it: the pages and the badge count down on their own schedules). When a phase
// ends by itself it plays the system sound "Glass" (a focus phase) or "Hero" (a break). At most
// one phase ends in a tick of 0.25 s: a phase that begins as another ends is awaited at least
// that long, so lengths of 0 with auto-start finish four phases a second and never spin. The
// wait for the end counts on while the machine sleeps, so a phase that ends during a sleep ends
// as the machine wakes, whether or not the desktop says it woke. It knows nothing of a wall
// clock that was set, so the program calls `catchUp` when the clock was set (and when it wakes):
// a phase whose end the clock passed meanwhile ends then. The focus sound plays exactly while a focus
// phase runs and a sound is chosen. Settings are saved at once on every setting change, also when
// the value did not change; the timer's actions never write.
//
// Announcements: every operation that changes the timer in place announces `timerChanged`, also
// when nothing differs, and so does the end of a phase; `focusTaskTitle`, `sound` and `volume`
// announce real changes only. Main thread only.
class TimerService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    // The state machine, a PomodoroTimer value: what the closed notch's timer badge reads.
    Q_PROPERTY(QVariant timer READ timerValue NOTIFY timerChanged)
    // The same state as the pages read it.
    Q_PROPERTY(QString status READ statusName NOTIFY timerChanged)   // "idle", "running", "paused"
    Q_PROPERTY(QString phase READ phaseName NOTIFY timerChanged)     // "focus", "shortBreak", "longBreak"
    // The title of the todo this focus run is for, or undefined.
    Q_PROPERTY(QVariant focusTaskTitle READ focusTaskTitleValue NOTIFY focusTaskTitleChanged)
    // The focus sound by raw value ("off", "brown", "pink", "white"); other texts are ignored.
    Q_PROPERTY(QString sound READ soundName WRITE setSoundName NOTIFY soundChanged)
    Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY volumeChanged)

public:
    // The stored settings.
    struct Saved {
        PomodoroConfig config;
        FocusSound sound;
        double volume;

        static Saved defaults();
        JSONCoding::Json toJson() const;
        static Saved fromJson(const JSONCoding::Json& json);
    };

    // What the service takes besides its facilities; empty means the main-thread scheduler and
    // the wall clock.
    struct Parts {
        Scheduler* scheduler = nullptr;
        const Clock* clock = nullptr;
    };

    // Stored lengths are kept within 0 ... this many seconds (7 days).
    static constexpr double longestLength = 7 * 24 * 3600;
    // The shortest wait for the end of a phase that began when the one before it ended: the
    // ticker's interval, so that phases of (nearly) no length finish at most one per tick.
    static constexpr double shortestPhase = 0.25;

    // `audio` and `sounds` outlive the service. Reads the settings; starts nothing.
    TimerService(AudioOutput& audio, SystemSounds& sounds, QObject* parent = nullptr);
    TimerService(AudioOutput& audio, SystemSounds& sounds, Parts parts, QObject* parent = nullptr);
    ~TimerService() override;

    const PomodoroTimer& timer() const { return m_timer; }
    const std::optional<QString>& focusTaskTitle() const { return m_focusTaskTitle; }
    FocusSound sound() const { return m_sound; }
    double volume() const { return m_volume; }
    NoiseEngine* noise() const { return m_noise; }
    const Clock& clock() const { return m_clock; }
    Scheduler& scheduler() const { return m_scheduler; }
    // Whether the end of the running phase is awaited.
    bool isTicking() const { return m_ticker.isPending(); }
    // The machine woke from sleep or the wall clock was set: a phase whose end the clock has
    // passed ends now; a running one is awaited afresh from the clock's new reading.
    void catchUp();

    // Starts, pauses or resumes now.
    Q_INVOKABLE void toggle();
    // Moves to the next phase now, counting no session and playing no sound.
    Q_INVOKABLE void skip();
    // Back to an idle focus phase with no sessions and no task title.
    Q_INVOKABLE void reset();
    // Discards whatever ran and starts a fresh focus phase for the task now.
    Q_INVOKABLE void startFocus(const QString& taskTitle);
    // The focus or short-break length in minutes; an idle timer shows it at once; saved.
    Q_INVOKABLE void setFocusMinutes(double minutes);
    Q_INVOKABLE void setBreakMinutes(double minutes);
    // Every assignment resynchronises the sound (or the volume) and saves, also without a change.
    void setSound(FocusSound sound);
    void setVolume(double volume);

    // The length a stored or asked-for length is used as: within 0 ... 7 days (NaN as 0).
    static double boundedLength(double seconds);

    // Writes again what failed to land (a full or read-only disk since made good) and waits for the
    // saves made so far: called at quit, so that nothing shown is lost for want of a later change.
    // Saves run in the background, on the documents' writer queue.
    void flush();

signals:
    void timerChanged();
    void focusTaskTitleChanged();
    void soundChanged();
    void volumeChanged();

private:
    template <typename Operation>
    void perform(Operation operation);
    void setFocusTaskTitle(const std::optional<QString>& title);
    void setLength(double PomodoroConfig::*length, double minutes);
    // Waits for the running phase's end, but no less than `shortestWait` seconds.
    void syncTicker(double shortestWait = 0);
    void tick();
    void syncSound();
    void save();

    QVariant timerValue() const { return QVariant::fromValue(m_timer); }
    QString statusName() const;
    QString phaseName() const { return rawValue(m_timer.phase); }
    QVariant focusTaskTitleValue() const { return m_focusTaskTitle ? QVariant(*m_focusTaskTitle) : QVariant(); }
    QString soundName() const { return FocusSounds::rawValue(m_sound); }
    void setSoundName(const QString& name);

    Scheduler& m_scheduler;
    const Clock& m_clock;
    SystemSounds& m_sounds;
    JSONStore<Saved> m_store;
    PomodoroTimer m_timer;
    std::optional<QString> m_focusTaskTitle;
    FocusSound m_sound;
    double m_volume;
    NoiseEngine* m_noise;
    ScheduledWork m_ticker;
};
