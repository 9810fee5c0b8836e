#include "notch/NotchViewModel.hpp"

#include "shell/AppServices.hpp"
#include "tools/planning/NotesService.hpp"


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
    if (m_services)
        m_services->notes()->flush();
    m_openReason = OpenReason::unknown;
    setStatus(Status::closed);
}
