#include "platform/LocationFetcher.hpp"

#include <QTimer>

void LocationFetcher::currentLocation(Completion done)
{
    if (m_pending) {
        QTimer::singleShot(0, this, [done = std::move(done)] { done(Failure::unavailable); });
        return;
    }
    m_pending = std::move(done);
    startLocating();
}

void LocationFetcher::cancel()
{
    if (!m_pending)
        return;
    m_pending = nullptr;
    stopLocating();
}

void LocationFetcher::complete(Result result)
{
    if (!m_pending)
        return;
    // Cleared in the same step, so a request is settled at most once.
    Completion done = std::move(m_pending);
    m_pending = nullptr;
    done(result);
}
