#include "shell/QtScheduler.hpp"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include <sys/timerfd.h>
#include <unistd.h>

namespace {
int toMilliseconds(double seconds)
{
    if (!std::isfinite(seconds) || seconds <= 0)
        return 0;
    return static_cast<int>(std::min(seconds * 1000.0, 2'000'000'000.0));
}

Qt::TimerType timerType(double seconds, bool repeating, double tolerance)
{
    // Coarse timers may fire up to 5 % late; only use them when the caller allows that much.
    return repeating && tolerance >= seconds * 0.05 ? Qt::CoarseTimer : Qt::PreciseTimer;
}

// Work asked for on a thread other than the scheduler's: a QTimer of that thread.
ScheduledWork startOwnTimer(double seconds, std::function<void()> work, bool repeating, Qt::TimerType type)
{
    auto state = std::make_shared<ScheduledWork::State>();
    auto* timer = new QTimer;
    timer->setSingleShot(!repeating);
    timer->setTimerType(type);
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

// The timers of one scheduler, by the identifier of the object's timer that carries each.
class QtSchedulerTimers final : public QObject {
public:
    ScheduledWork start(double seconds, std::function<void()> work, bool repeating, Qt::TimerType type)
    {
        auto state = std::make_shared<ScheduledWork::State>();
        const int id = startTimer(toMilliseconds(seconds), type);
        if (id == 0) // no event loop to run it: like a timer that never comes round
            return ScheduledWork(std::move(state));
        m_timers.emplace(id, Timer{std::make_shared<std::function<void()>>(std::move(work)), state, repeating});
        QPointer<QtSchedulerTimers> self(this);
        state->cancel = [self, id] {
            if (self)
                self->stop(id);
        };
        return ScheduledWork(std::move(state));
    }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        const int id = event->timerId();
        const auto found = m_timers.find(id);
        if (found == m_timers.end())
            return;
        // Kept alive while it runs: the work may drop or replace its own handle.
        const std::shared_ptr<std::function<void()>> work = found->second.work;
        const std::shared_ptr<ScheduledWork::State> state = found->second.state.lock();
        if (!found->second.repeating || !state) {
            stop(id);
            if (state) {
                state->pending = false;
                state->cancel = nullptr;
            }
        }
        if (state)
            (*work)();
    }

private:
    struct Timer {
        std::shared_ptr<std::function<void()>> work;
        std::weak_ptr<ScheduledWork::State> state;
        bool repeating = false;
    };

    void stop(int id)
    {
        if (m_timers.erase(id) > 0)
            killTimer(id);
    }

    std::unordered_map<int, Timer> m_timers;
};

QtScheduler::QtScheduler() : m_timers(std::make_unique<QtSchedulerTimers>()) {}

QtScheduler::~QtScheduler() = default;

namespace {
ScheduledWork start(QtSchedulerTimers& timers, double seconds, std::function<void()> work, bool repeating,
                    double tolerance)
{
    const Qt::TimerType type = timerType(seconds, repeating, tolerance);
    if (QThread::currentThread() != timers.thread())
        return startOwnTimer(seconds, std::move(work), repeating, type);
    return timers.start(seconds, std::move(work), repeating, type);
}
} // namespace

ScheduledWork QtScheduler::after(double seconds, std::function<void()> work)
{
    return start(*m_timers, seconds, std::move(work), false, 0);
}

ScheduledWork QtScheduler::every(double seconds, std::function<void()> work, double tolerance)
{
    return start(*m_timers, seconds, std::move(work), true, tolerance);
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

Scheduler& QtScheduler::main()
{
    // Never destroyed: handles kept by objects that outlive the application may still cancel.
    static QtScheduler* const scheduler = [] {
        auto* made = new QtScheduler;
        if (QCoreApplication* application = QCoreApplication::instance())
            made->m_timers->moveToThread(application->thread());
        return made;
    }();
    return *scheduler;
}
