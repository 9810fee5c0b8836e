#include "platform/WorkQueue.hpp"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <malloc.h>
#include <pthread.h>

namespace {

// Results wait here until the main thread picks them up: one queued call drains them all, and
// flush() drains them at once.
class ResultMailbox : public QObject {
public:
    void post(std::function<void()> result)
    {
        bool wake;
        {
            std::lock_guard lock(m_mutex);
            wake = m_results.empty();
            m_results.push_back(std::move(result));
        }
        if (wake)
            QMetaObject::invokeMethod(this, [this] { drain(); }, Qt::QueuedConnection);
    }

    void drain()
    {
        for (;;) {
            std::function<void()> result;
            {
                std::lock_guard lock(m_mutex);
                if (m_results.empty())
                    return;
                result = std::move(m_results.front());
                m_results.pop_front();
            }
            result();
        }
    }

private:
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_results;
};

class SerialWorkQueue final : public WorkQueue {
public:
    using WorkQueue::run;

    SerialWorkQueue(const QString& label, IdleMemory memory) : m_label(label.toUtf8()), m_memory(memory)
    {
        // Results are delivered on the thread that made the queue: the main thread.
        if (QCoreApplication* app = QCoreApplication::instance())
            m_mailbox.moveToThread(app->thread());
    }

    ~SerialWorkQueue() override
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void run(std::function<void()> job) override
    {
        {
            std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
            if (!m_thread.joinable())
                m_thread = std::thread([this] { loop(); });
        }
        m_wake.notify_one();
    }

    void flush() override
    {
        {
            std::unique_lock lock(m_mutex);
            if (m_thread.get_id() == std::this_thread::get_id())
                return;
            m_idle.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
        }
        if (QThread::currentThread() == m_mailbox.thread())
            m_mailbox.drain();
    }

protected:
    void deliver(std::function<void()> result) override { m_mailbox.post(std::move(result)); }

    bool dropWaitingAndIdleBy(Deadline deadline) override
    {
        std::unique_lock lock(m_mutex);
        m_jobs.clear();
        return m_idle.wait_until(lock, deadline, [this] { return !m_busy; });
    }

private:
    void loop()
    {
        // Thread names are limited to 15 characters; keep the end of the label, its most telling part.
        const QByteArray name = m_label.right(15);
        pthread_setname_np(pthread_self(), name.constData());
        const auto wanted = [this] { return m_stopping || !m_jobs.empty(); };
        bool trimDue = false;
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (trimDue) {
                // What the jobs handed on is freed where it went (often the main thread, after the
                // result arrived), and it was this thread's memory: trimmed a moment after the
                // queue idles, unless new work comes first.
                trimDue = false;
                if (!m_wake.wait_for(lock, idleTrimDelay, wanted)) {
                    lock.unlock();
                    ::malloc_trim(0);
                    lock.lock();
                    continue;
                }
            } else {
                m_wake.wait(lock, wanted);
            }
            if (m_jobs.empty()) // stopping, and nothing left to do
                return;
            std::function<void()> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            m_busy = true;
            lock.unlock();
            job();
            job = nullptr; // whatever the job holds is released off the lock, before the queue idles
            lock.lock();
            m_busy = false;
            if (m_jobs.empty()) {
                m_idle.notify_all();
                trimDue = m_memory == IdleMemory::handedBack;
            }
        }
    }

    static constexpr std::chrono::seconds idleTrimDelay {2};

    QByteArray m_label;
    IdleMemory m_memory;
    ResultMailbox m_mailbox;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_jobs;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};

std::mutex endMutex;
std::optional<WorkQueue::Deadline> endDeadline;
std::atomic<bool> leftRunning = false;

} // namespace

std::unique_ptr<WorkQueue> WorkQueue::serial(const QString& label, IdleMemory memory)
{
    return std::make_unique<SerialWorkQueue>(label, memory);
}

void WorkQueue::programEnds(std::optional<Deadline> deadline)
{
    std::lock_guard lock(endMutex);
    endDeadline = deadline;
}

void WorkQueue::leaveAtTheEnd(std::unique_ptr<WorkQueue> queue)
{
    std::optional<Deadline> deadline;
    {
        std::lock_guard lock(endMutex);
        deadline = endDeadline;
    }
    if (!queue || !deadline || queue->dropWaitingAndIdleBy(*deadline))
        return; // destroyed here, after whatever it still had to do
    // The job under way keeps its thread, and the thread the queue: neither is ever destroyed.
    leftRunning = true;
    (void)queue.release();
}

bool WorkQueue::workLeftRunning()
{
    return leftRunning;
}

void WorkQueue::threadLeftRunning()
{
    leftRunning = true;
}
