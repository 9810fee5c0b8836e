#include "platform/linux/AudioThread.hpp"

AudioThread::AudioThread()
{
    m_thread.setObjectName(QStringLiteral("org.quillmaren.Quillmaren.audio"));
    m_thread.start(QThread::TimeCriticalPriority);
}

AudioThread::~AudioThread()
{
    m_thread.quit();
    m_thread.wait();
}
