#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// Background work off the main thread, one job at a time in the order it was queued. A job may
// hand a result back: `done` then runs on the main thread, but only while its context object is
// still alive, so a result never lands on a receiver that is gone. flush() waits for everything
// queued so far and delivers its results; the quit sequence calls it so that no write is lost.
//
// Production queues run on a thread of their own, started with the first job; tests use
// InlineWorkQueue (tests/support), which runs each job and its result at once.
//
// The program's end: a quit ends the program within a second, but some work cannot be cut short
// (recognising the text of a huge picture takes many seconds) and is worth nothing once the
// program ends. The program's entry announces its end with a deadline (programEnds); an owner
// whose queue holds only such work hands it to leaveAtTheEnd() instead of destroying it. The jobs
// not yet started are dropped and the one under way is waited for until the deadline; past it,
// the queue and its thread are left running, never destroyed, and the entry ends the process at
// once (workLeftRunning) instead of tearing it down. A job of such a queue uses only what it holds
// and what lives as long as the process (the desktop's facilities).
class WorkQueue {
public:
    virtual ~WorkQueue() = default;

    // Runs `job` on the queue after everything queued before it.
    virtual void run(std::function<void()> job) = 0;

    // Runs `job` on the queue, then `done` with its result on the main thread while `context`
    // lives. Call from the main thread.
    template <typename Job, typename Done>
    void run(QObject* context, Job job, Done done)
    {
        using Result = std::invoke_result_t<Job&>;
        QPointer<QObject> guard(context);
        if constexpr (std::is_void_v<Result>) {
            run([this, guard, job = std::move(job), done = std::move(done)]() mutable {
                job();
                deliver([guard, done = std::move(done)]() mutable {
                    if (guard)
                        done();
                });
            });
        } else {
            run([this, guard, job = std::move(job), done = std::move(done)]() mutable {
                auto result = std::make_shared<Result>(job());
                deliver([guard, done = std::move(done), result]() mutable {
                    if (guard)
                        done(std::move(*result));
                });
            });
        }
    }

    // Waits until every job queued before the call has finished, then (on the main thread)
    // delivers the results that are waiting. Does nothing when called from the queue itself.
    virtual void flush() = 0;

    // What a queue does with the memory its jobs freed once it idles. The C library keeps what a
    // thread freed for that thread, and one small block still held past it keeps it all resident:
    // a queue that handles large data (pictures, whole clipboard contents) hands it back to the
    // system two seconds after it idles (its results are freed where they went by then), at the
    // price of a trim of every heap of the process and one wake-up.
    enum class IdleMemory { kept, handedBack };

    // A serial queue on a thread of its own; `label` names the thread ("org.quillmaren...").
    static std::unique_ptr<WorkQueue> serial(const QString& label, IdleMemory memory = IdleMemory::kept);

    using Deadline = std::chrono::steady_clock::time_point;
    // The program ends: queues handed to leaveAtTheEnd() from now on wait for their work until
    // `deadline` at most. Nothing: no end under way (the default; tests go back to it).
    static void programEnds(std::optional<Deadline> deadline);
    // Destroys `queue` once the job under way ends, its jobs not yet started dropped, when the
    // program ends; leaves the queue running if that job still runs at the deadline. Before the
    // end, or for a queue with nothing under way, the same as destroying it.
    static void leaveAtTheEnd(std::unique_ptr<WorkQueue> queue);
    // Whether a queue was left running: the process must end without its usual tear-down.
    static bool workLeftRunning();
    // A thread of the program's own, outside any queue, runs a library's calls that may block for
    // long and cannot be cut short (a D-Bus call to a service that does not answer): it is never
    // destroyed, and from now on the process ends without its usual tear-down, as above.
    static void threadLeftRunning();

protected:
    // Hands a result to the main thread; called on the queue.
    virtual void deliver(std::function<void()> result) = 0;
    // Drops the jobs not yet started, then waits until the job under way ends or `deadline`
    // passes; whether the queue then runs nothing.
    virtual bool dropWaitingAndIdleBy(Deadline deadline) = 0;
};
