#pragma once

#include "Scheduler.hpp"

#include <QString>

#include <functional>
#include <vector>

// The "copied" mark of a list of clips or snippets: a click puts it on one entry, and 1.4 s later
// that click's own timer takes it off again, but only if it still names the same entry. A click
// on another entry moves the mark at once and leaves the earlier timer with nothing to clear;
// repeated clicks on one entry end the mark 1.4 s after the first of them.
class CopiedMark {
public:
    static constexpr double duration = 1.4;

    // `changed` runs after every change of the marked entry.
    CopiedMark(Scheduler& scheduler, std::function<void()> changed);

    // The marked entry's identifier; empty while no entry is marked.
    const QString& id() const { return m_id; }
    void mark(const QString& id);

private:
    void set(const QString& id);

    Scheduler& m_scheduler;
    std::function<void()> m_changed;
    QString m_id;
    std::vector<ScheduledWork> m_timers;
};
