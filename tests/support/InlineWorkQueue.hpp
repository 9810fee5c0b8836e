#pragma once

#include "platform/WorkQueue.hpp"

#include <deque>
#include <functional>

// The work queue of tests: by default a job runs at once, on the calling thread, and so does its
// result. Held, it keeps jobs until the test runs them (runNext, runAll), so a test can decide the
// order in which work finishes and what happens in between. Counts the jobs it was given.
class InlineWorkQueue final : public WorkQueue {
public:
    using WorkQueue::run;

    void run(std::function<void()> job) override
    {
        ++jobsQueued;
        if (held)
            m_jobs.push_back(std::move(job));
        else
            job();
    }

    void flush() override { runAll(); }

    // Runs the oldest held job; false when none is waiting.
    bool runNext()
    {
        if (m_jobs.empty())
            return false;
        auto job = std::move(m_jobs.front());
        m_jobs.pop_front();
        job();
        return true;
    }
    // Runs the newest held job, as a queue that finishes later work first would.
    bool runLast()
    {
        if (m_jobs.empty())
            return false;
        auto job = std::move(m_jobs.back());
        m_jobs.pop_back();
        job();
        return true;
    }
    void runAll()
    {
        while (runNext()) {
        }
    }
    int waiting() const { return static_cast<int>(m_jobs.size()); }

    bool held = false;
    int jobsQueued = 0;

protected:
    void deliver(std::function<void()> result) override { result(); }
    bool dropWaitingAndIdleBy(Deadline) override
    {
        m_jobs.clear();
        return true;
    }

private:
    std::deque<std::function<void()>> m_jobs;
};
