#include "platform/linux/TimerfdWallClockWatch.hpp"

#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <ctime>

#include <sys/timerfd.h>
#include <unistd.h>

namespace {
// The furthest horizon: a century keeps the timer's moment well within what the kernel accepts.
constexpr double longestHorizon = 100.0 * 365 * 24 * 3600;
} // namespace

TimerfdWallClockWatch::TimerfdWallClockWatch(double horizon, QObject* parent)
    : WallClockWatch(parent), m_horizon(std::isfinite(horizon) ? std::clamp(horizon, 1e-3, longestHorizon) : longestHorizon)
{
    m_fd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd < 0)
        return;
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TimerfdWallClockWatch::readDescriptor);
    arm();
}

TimerfdWallClockWatch::~TimerfdWallClockWatch()
{
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

void TimerfdWallClockWatch::arm()
{
    timespec now{};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0) {
        m_armed = false;
        return;
    }
    const auto whole = static_cast<time_t>(m_horizon);
    itimerspec expiry{};
    expiry.it_value.tv_sec = now.tv_sec + whole;
    expiry.it_value.tv_nsec = now.tv_nsec + static_cast<long>((m_horizon - double(whole)) * 1e9);
    if (expiry.it_value.tv_nsec >= 1000000000L) {
        expiry.it_value.tv_sec += 1;
        expiry.it_value.tv_nsec -= 1000000000L;
    }
    m_armed = ::timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &expiry, nullptr) == 0;
    if (m_armed)
        ++m_armings;
}

void TimerfdWallClockWatch::readDescriptor()
{
    std::uint64_t expirations = 0;
    const ssize_t read = ::read(m_fd, &expirations, sizeof expirations);
    if (read == sizeof expirations) {
        // The horizon came: nothing was set.
        arm();
        return;
    }
    if (read < 0 && errno == ECANCELED) {
        // Armed again before the word goes out, so that a setting made while it is taken up is
        // announced too.
        arm();
        emit clockSet();
        return;
    }
    if (read < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    // A descriptor that fails otherwise would be reported readable without end.
    m_notifier->setEnabled(false);
    m_armed = false;
}
