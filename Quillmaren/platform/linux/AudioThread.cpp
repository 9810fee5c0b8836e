#include "platform/linux/AudioThread.hpp"

AudioThread::AudioThread() : m_anchor(new QObject)
{
    m_thread.setObjectName(QStringLiteral("org.quillmaren.Quillmaren.audio"));
    m_anchor->moveToThread(&m_thread);
    m_thread.start(QThread::TimeCriticalPriority);
}

AudioThread::~AudioThread()
{
    // Queued behind everything posted so far, so the workers retire before the thread ends.
    QThread* thread = &m_thread;
    QMetaObject::invokeMethod(m_anchor, [thread] { thread->quit(); }, Qt::QueuedConnection);
    m_thread.wait();
    delete m_anchor;
}

AudioWorker::AudioWorker(AudioThread& thread)
{
    moveToThread(thread.thread());
}

void AudioWorker::post(std::function<void()> call)
{
    QMetaObject::invokeMethod(
        this,
        [this, call = std::move(call)] {
            ++m_depth;
            call();
            --m_depth;
            if (m_depth == 0 && m_retired)
                delete this;
        },
        Qt::QueuedConnection);
}

void AudioWorker::retire(std::function<void()> last)
{
    post([this, last = std::move(last)] {
        last();
        m_retired = true;
    });
}
