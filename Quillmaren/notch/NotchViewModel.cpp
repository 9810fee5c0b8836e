#include "notch/NotchViewModel.hpp"


NotchViewModel::NotchViewModel(AppServices* services, QObject* parent) : QObject(parent), m_services(services) {}

void NotchViewModel::setContentType(ContentType type)
{
    if (m_contentType == type)
        return;
    m_contentType = type;
    emit contentTypeChanged();
}

void NotchViewModel::setStatus(Status status)
{
    m_status = status;
    emit statusChanged();
}

void NotchViewModel::notchOpen(OpenReason reason)
{
    m_openReason = reason;
    setContentType(ContentType::normal);
    setStatus(Status::opened);
}

void NotchViewModel::notchClose()
{
    m_openReason = OpenReason::unknown;
    setStatus(Status::closed);
}
