#include "shell/QtScheduler.hpp"

#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <sys/timerfd.h>
#include <unistd.h>

Scheduler& QtScheduler::main()
{
    static QtScheduler scheduler;
    return scheduler;
}

namespace {
int toMilliseconds(double seconds)
{
    if (!std::isfinite(seconds) || seconds <= 0)
        return 0;
    return static_cast<int>(std::min(seconds * 1000.0, 2'000'000'000.0));
}

ScheduledWork start(double seconds, std::function<void()> work, bool repeating, double tolerance)
{
    auto state = std::make_shared<ScheduledWork::State>();
    auto* timer = new QTimer;
    timer->setSingleShot(!repeating);
    // Coarse timers may fire up to 5 % late; only use them when the caller allows that much.
    const bool coarse = repeating && tolerance >= seconds * 0.05;
    timer->setTimerType(coarse ? Qt::CoarseTimer : Qt::PreciseTimer);
    QPointer<QTimer> guard(timer);
    std::weak_ptr<ScheduledWork::State> weak = state;
    QObject::connect(timer, &QTimer::timeout, timer, [weak, timer, repeating, work = std::move(work)] {
        auto current = weak.lock();
        if (!current || !current->pending)
            return;
        if (!repeating) {
            current->pending = false;
            current->cancel = nullptr;
            timer->deleteLater();
        }
        // Keep the work alive even if it drops its own handle while running.
        const auto keep = work;
        keep();
    });
    state->cancel = [guard] {
        if (guard) {
            guard->stop();
            guard->deleteLater();
        }
    };
    timer->start(toMilliseconds(seconds));
    return ScheduledWork(std::move(state));
}
} // namespace

ScheduledWork QtScheduler::after(double seconds, std::function<void()> work)
{
    return start(seconds, std::move(work), false, 0);
}

ScheduledWork QtScheduler::every(double seconds, std::function<void()> work, double tolerance)
{
    return start(seconds, std::move(work), true, tolerance);
}

ScheduledWork QtScheduler::afterContinuous(double seconds, std::function<void()> work)
{
    const int fd = ::timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0)
        return after(seconds, std::move(work));
    // A zero expiry would disarm the timer: the shortest wait is one nanosecond.
    const double wait = std::isfinite(seconds) ? std::clamp(seconds, 1e-9, 2e9) : 2e9;
    itimerspec expiry{};
    expiry.it_value.tv_sec = static_cast<time_t>(wait);
    expiry.it_value.tv_nsec = static_cast<long>((wait - std::floor(wait)) * 1e9);
    if (expiry.it_value.tv_sec == 0 && expiry.it_value.tv_nsec == 0)
        expiry.it_value.tv_nsec = 1;
    if (::timerfd_settime(fd, 0, &expiry, nullptr) != 0) {
        ::close(fd);
        return after(seconds, std::move(work));
    }

    auto state = std::make_shared<ScheduledWork::State>();
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
    QObject::connect(notifier, &QObject::destroyed, [fd] { ::close(fd); });
    QPointer<QSocketNotifier> guard(notifier);
    std::weak_ptr<ScheduledWork::State> weak = state;
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [weak, notifier, fd, work = std::move(work)] {
        std::uint64_t expirations = 0;
        if (::read(fd, &expirations, sizeof expirations) != sizeof expirations)
            return;
        notifier->setEnabled(false);
        notifier->deleteLater();
        auto current = weak.lock();
        if (!current || !current->pending)
            return;
        current->pending = false;
        current->cancel = nullptr;
        const auto keep = work;
        keep();
    });
    state->cancel = [guard] {
        if (guard) {
            guard->setEnabled(false);
            guard->deleteLater();
        }
    };
    return ScheduledWork(std::move(state));
}
