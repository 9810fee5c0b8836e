#include "ManualScheduler.hpp"

#include <algorithm>

ScheduledWork ManualScheduler::add(double seconds, double interval, std::function<void()> work)
{
    auto state = std::make_shared<ScheduledWork::State>();
    state->cancel = [] {};
    m_entries.push_back(Entry{state, m_now + std::max(0.0, seconds), interval,
                              std::make_shared<std::function<void()>>(std::move(work)), m_nextOrder++});
    return ScheduledWork(std::move(state));
}

ScheduledWork ManualScheduler::after(double seconds, std::function<void()> work)
{
    return add(seconds, 0, std::move(work));
}

ScheduledWork ManualScheduler::every(double seconds, std::function<void()> work, double)
{
    return add(seconds, std::max(seconds, 1e-3), std::move(work));
}

int ManualScheduler::pendingCount() const
{
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& entry) {
        auto state = entry.state.lock();
        return state && state->pending;
    }));
}

std::optional<double> ManualScheduler::nextDueIn() const
{
    std::optional<double> earliest;
    for (const Entry& entry : m_entries) {
        auto state = entry.state.lock();
        if (state && state->pending && (!earliest || entry.due - m_now < *earliest))
            earliest = entry.due - m_now;
    }
    return earliest;
}

void ManualScheduler::setClock(double seconds)
{
    m_now = m_now + seconds;
    for (Entry& entry : m_entries)
        entry.due = entry.due + seconds;
}

void ManualScheduler::advance(double seconds)
{
    const Date target = m_now + std::max(0.0, seconds);
    for (;;) {
        std::erase_if(m_entries, [](const Entry& entry) {
            auto state = entry.state.lock();
            return !state || !state->pending;
        });
        auto next = std::min_element(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next == m_entries.end() || next->due > target)
            break;
        m_now = std::max(m_now, next->due);
        auto state = next->state.lock();
        auto work = next->work;
        if (next->interval > 0) {
            next->due = next->due + next->interval;
            next->order = m_nextOrder++;
        } else {
            state->pending = false;
            state->cancel = nullptr;
        }
        (*work)();
    }
    m_now = target;
}
