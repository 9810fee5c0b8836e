#include "Scheduler.hpp"

void ScheduledWork::cancel()
{
    if (!m_state || !m_state->pending)
        return;
    m_state->pending = false;
    if (auto cancel = std::move(m_state->cancel))
        cancel();
}
