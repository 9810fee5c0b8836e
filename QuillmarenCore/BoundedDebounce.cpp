#include "BoundedDebounce.hpp"

#include <utility>

void BoundedDebounce::request(std::function<void()> work)
{
    m_work = std::move(work);
    m_afterLast = m_scheduler.after(m_delay, [this] { run(); });
    if (!m_afterFirst.isPending())
        m_afterFirst = m_scheduler.after(m_longestWait, [this] { run(); });
}

void BoundedDebounce::cancel()
{
    m_afterLast.cancel();
    m_afterFirst.cancel();
    m_work = {};
}

void BoundedDebounce::run()
{
    // Taken out first: the work may make the next request.
    std::function<void()> work = std::exchange(m_work, {});
    m_afterLast.cancel();
    m_afterFirst.cancel();
    if (work)
        work();
}
