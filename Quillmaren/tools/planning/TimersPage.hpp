#pragma once

#include "PomodoroTimer.hpp"
#include "Scheduler.hpp"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <vector>

class TimerService;

// What the timers page shows of the timer service: the ring's countdown and progress (against the
// service's clock, refreshed every 0.25 s while the page is on screen and the timer runs, and
// afresh each time the page comes on screen), the phase header, the session dots, the primary
// control, and the entries of the three pickers. It holds no state of its own; choosing an entry
// calls the service. Nothing ticks while the page is hidden.
class TimersPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TimerService* timers READ timers WRITE setTimers NOTIFY timersChanged REQUIRED)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)

    // The ring.
    Q_PROPERTY(QString clockText READ clockText NOTIFY tick)
    Q_PROPERTY(double progress READ progress NOTIFY tick)
    // The phase header.
    Q_PROPERTY(QString phaseTitle READ phaseTitle NOTIFY changed)
    Q_PROPERTY(QColor phaseColor READ phaseColor NOTIFY changed)
    Q_PROPERTY(QString taskTitle READ taskTitle NOTIFY changed) // empty when there is none
    // One flag per dot, true when filled.
    Q_PROPERTY(QVariantList sessionDots READ sessionDots NOTIFY changed)
    // The primary control.
    Q_PROPERTY(QString primarySymbol READ primarySymbol NOTIFY changed)
    Q_PROPERTY(QString primaryHelp READ primaryHelp NOTIFY changed)
    // The pickers: entries of {value, text}, and the index of the one selected.
    Q_PROPERTY(QVariantList focusEntries READ focusEntries NOTIFY changed)
    Q_PROPERTY(int focusIndex READ focusIndex NOTIFY changed)
    Q_PROPERTY(QVariantList breakEntries READ breakEntries NOTIFY changed)
    Q_PROPERTY(int breakIndex READ breakIndex NOTIFY changed)
    Q_PROPERTY(QVariantList soundEntries READ soundEntries NOTIFY changed)
    Q_PROPERTY(int soundIndex READ soundIndex NOTIFY changed)
    Q_PROPERTY(bool showsVolume READ showsVolume NOTIFY changed)

public:
    static constexpr double refreshInterval = 0.25;
    // The session dots never outnumber this, whatever the stored interval.
    static constexpr int mostDots = 12;

    static const std::vector<double>& focusOptions(); // 15, 25, 30, 45, 50, 60 minutes
    static const std::vector<double>& breakOptions(); // 3, 5, 10, 15 minutes

    // The picker's minutes: the options, then the current value when it is none of them.
    static std::vector<double> minuteOptions(const std::vector<double>& options, double current);
    // "25 min": the minutes without their fraction.
    static QString minuteText(double minutes);
    // One flag per dot: as many dots as sessions before a long break (at least 1, at most
    // `mostDots`), filled for each completed session.
    static std::vector<bool> sessionDots(const PomodoroTimer& timer);
    // "Focus", "Short break", "Long break".
    static QString phaseTitle(PomodoroPhase phase);
    // "orange" for focus, "green" for a break.
    static QString phaseColorName(PomodoroPhase phase);
    static QString primarySymbol(PomodoroTimer::Status status); // "pause.fill" while running, else "play.fill"
    static QString primaryHelp(PomodoroTimer::Status status);   // "Pause" while running, else "Start"

    explicit TimersPage(QObject* parent = nullptr);

    TimerService* timers() const { return m_timers; }
    void setTimers(TimerService* timers);
    bool shown() const { return m_shown; }
    void setShown(bool shown);
    // The ring's refresh is running.
    bool isRefreshing() const { return m_refresh.isPending(); }

    QString clockText() const;
    double progress() const;
    QString phaseTitle() const;
    QColor phaseColor() const;
    QString taskTitle() const;
    QVariantList sessionDots() const;
    QString primarySymbol() const;
    QString primaryHelp() const;
    QVariantList focusEntries() const;
    int focusIndex() const;
    QVariantList breakEntries() const;
    int breakIndex() const;
    QVariantList soundEntries() const;
    int soundIndex() const;
    bool showsVolume() const;

    Q_INVOKABLE void chooseFocus(int index);
    Q_INVOKABLE void chooseBreak(int index);
    Q_INVOKABLE void chooseSound(int index);

signals:
    void timersChanged();
    void shownChanged();
    void changed();
    void tick();

private:
    double focusMinutes() const;
    double breakMinutes() const;
    void syncRefresh();

    QPointer<TimerService> m_timers;
    bool m_shown = false;
    ScheduledWork m_refresh;
};
