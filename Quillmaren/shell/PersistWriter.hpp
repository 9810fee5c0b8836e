#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// The one background thread on which settings are encoded and written. Work runs in the order it
// was queued, one job at a time, so the writes of one key never overlap and the last value assigned
// is the last one written. flush() waits for everything queued so far; the quit sequence and the
// relaunch call it so that no settings change is lost.
class PersistWriter {
public:
    PersistWriter();
    ~PersistWriter(); // runs what is still queued, then stops the thread
    PersistWriter(const PersistWriter&) = delete;
    PersistWriter& operator=(const PersistWriter&) = delete;

    static PersistWriter& shared();

    void enqueue(std::function<void()> job);
    // Returns once every job queued before the call has finished.
    void flush();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_jobs;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};
