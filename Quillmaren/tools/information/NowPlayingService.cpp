#include "tools/information/NowPlayingService.hpp"

NowPlayingService::NowPlayingService(QObject* parent) : QObject(parent) {}

void NowPlayingService::start()
{
    setRunning(true);
}

void NowPlayingService::stop()
{
    setRunning(false);
}

void NowPlayingService::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    emit isRunningChanged();
}
