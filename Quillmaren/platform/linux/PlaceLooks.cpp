#include "platform/linux/PlaceLooks.hpp"

#include <QDeadlineTimer>
#include <QThread>

#include <condition_variable>
#include <mutex>

struct PlaceLooks::Shared {
    std::mutex lock;
    std::condition_variable lookEnded;
    std::chrono::milliseconds patience{};
    int outlasting = 0;       // looks whose askers gave up on them and that have not ended
    PlaceLooks* owner = nullptr; // none once it is gone
    QThread* thread = nullptr;
    QObject* context = nullptr; // lives on `thread`
};

PlaceLooks::PlaceLooks(const QString& label, std::chrono::milliseconds patience, QObject* parent)
    : QObject(parent), m_shared(std::make_shared<Shared>())
{
    m_shared->patience = patience;
    m_shared->owner = this;
    m_shared->thread = new QThread;
    m_shared->thread->setObjectName(label);
    m_shared->context = new QObject;
    m_shared->context->moveToThread(m_shared->thread);
    m_shared->thread->start();
}

PlaceLooks::~PlaceLooks()
{
    bool stillHeld = false;
    {
        const std::lock_guard guard(m_shared->lock);
        m_shared->owner = nullptr;
        stillHeld = m_shared->outlasting > 0;
    }
    QThread* thread = m_shared->thread;
    thread->quit();
    // A thread a place holds is left to the process's end, with what lives on it.
    if (stillHeld || !thread->wait(QDeadlineTimer(1000)))
        return;
    delete m_shared->context;
    delete thread;
}

bool PlaceLooks::held() const
{
    const std::lock_guard guard(m_shared->lock);
    return m_shared->outlasting > 0;
}

QObject* PlaceLooks::context() const
{
    return m_shared->context;
}

bool PlaceLooks::waitFor(std::function<void()> look)
{
    struct Progress {
        bool ended = false;
        bool givenUp = false;
    };
    const std::shared_ptr<Shared> shared = m_shared;
    auto progress = std::make_shared<Progress>();
    {
        const std::lock_guard guard(shared->lock);
        if (shared->outlasting > 0)
            return false;
    }
    QMetaObject::invokeMethod(
        shared->context,
        [shared, progress, look = std::move(look)] {
            look();
            const std::lock_guard guard(shared->lock);
            progress->ended = true;
            shared->lookEnded.notify_all();
            if (progress->givenUp && --shared->outlasting == 0 && shared->owner) {
                PlaceLooks* owner = shared->owner;
                QMetaObject::invokeMethod(owner, [owner] { emit owner->answering(); }, Qt::QueuedConnection);
            }
        },
        Qt::QueuedConnection);
    std::unique_lock guard(shared->lock);
    if (shared->lookEnded.wait_for(guard, shared->patience, [&] { return progress->ended; }))
        return true;
    progress->givenUp = true;
    ++shared->outlasting;
    return false;
}
