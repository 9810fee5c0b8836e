#include "shell/QtScheduler.hpp"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>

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
