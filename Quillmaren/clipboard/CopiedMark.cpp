#include "clipboard/CopiedMark.hpp"

#include <algorithm>

CopiedMark::CopiedMark(Scheduler& scheduler, std::function<void()> changed)
    : m_scheduler(scheduler), m_changed(std::move(changed))
{
}

void CopiedMark::mark(const QString& id)
{
    std::erase_if(m_timers, [](const ScheduledWork& timer) { return !timer.isPending(); });
    set(id);
    m_timers.push_back(m_scheduler.after(duration, [this, id] {
        if (m_id == id)
            set(QString());
    }));
}

void CopiedMark::set(const QString& id)
{
    if (m_id == id)
        return;
    m_id = id;
    m_changed();
}
