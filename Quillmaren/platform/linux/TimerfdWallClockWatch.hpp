#pragma once

#include "platform/WallClockWatch.hpp"

class QSocketNotifier;

// The wall clock's settings on Linux: a timer on the kernel's real-time clock, armed for a moment
// far ahead (`horizon` from now) and cancelled by the kernel whenever the clock is set
// (TFD_TIMER_CANCEL_ON_SET); its descriptor is read by the main thread's event loop. A
// cancellation announces `clockSet`; the timer is armed again after it, and after the rare expiry
// of the horizon, which announces nothing. No wake-ups in between. Without timerfd nothing is
// announced.
class TimerfdWallClockWatch final : public WallClockWatch {
    Q_OBJECT

public:
    // About a year.
    static constexpr double defaultHorizon = 365.0 * 24 * 3600;

    explicit TimerfdWallClockWatch(double horizon = defaultHorizon, QObject* parent = nullptr);
    ~TimerfdWallClockWatch() override;

    // Whether the kernel's timer is armed.
    bool isWatching() const { return m_armed; }
    // How often the timer has been armed; for tests and diagnostics.
    int armings() const { return m_armings; }

private:
    void arm();
    void readDescriptor();

    double m_horizon;
    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    bool m_armed = false;
    int m_armings = 0;
};
