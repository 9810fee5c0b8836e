#include "tools/planning/CalendarService.hpp"

CalendarService::CalendarService(QObject* parent) : QObject(parent) {}

void CalendarService::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit isEnabledChanged();
}

void CalendarService::setMonitorsUpcoming(bool monitors)
{
    if (m_monitorsUpcoming == monitors)
        return;
    m_monitorsUpcoming = monitors;
    emit monitorsUpcomingChanged();
}

void CalendarService::refreshUpcoming() {}
