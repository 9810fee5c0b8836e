#include "clipboard/ClipboardService.hpp"

ClipboardService::ClipboardService(QObject* parent) : QObject(parent) {}

void ClipboardService::start()
{
    setPolling(true);
}

void ClipboardService::stop()
{
    setPolling(false);
}

void ClipboardService::finalizeDeletion() {}

void ClipboardService::flushHistory() {}

void ClipboardService::setPolling(bool polling)
{
    if (m_polling == polling)
        return;
    m_polling = polling;
    emit isPollingChanged();
}
