#pragma once

#include "Scheduler.hpp"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <vector>

// A flag that a click raises for a while, such as "Copied" after a copy or the armed state of a
// clear button. Every raise starts its own timer, and none is ever cancelled: whichever timer
// ends first lowers the flag, even when a later raise set it again meanwhile. So arming, then
// confirming and arming again within the time lets the first arming's timer end the second
// arming early.
//
//     TimedFlag { id: copied; duration: 1.5 }
//     onClicked: copied.raise()
class TimedFlag : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool on READ isOn NOTIFY onChanged)
    Q_PROPERTY(double duration READ duration WRITE setDuration NOTIFY durationChanged)

public:
    // On the main thread's scheduler.
    explicit TimedFlag(QObject* parent = nullptr);
    TimedFlag(Scheduler& scheduler, double duration, QObject* parent = nullptr);

    bool isOn() const { return m_on; }
    double duration() const { return m_duration; }
    void setDuration(double seconds);

    // Turns the flag on and lowers it `duration` seconds from now.
    Q_INVOKABLE void raise();
    // Turns the flag off now; timers already running still end as they would.
    Q_INVOKABLE void lower();

signals:
    void onChanged();
    void durationChanged();

private:
    void setOn(bool on);

    Scheduler& m_scheduler;
    double m_duration = 1;
    bool m_on = false;
    std::vector<ScheduledWork> m_timers;
};
