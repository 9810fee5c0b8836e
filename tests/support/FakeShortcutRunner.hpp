#pragma once

#include "platform/ShortcutRunner.hpp"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QStringList>

#include <atomic>

// Shortcuts a test makes up. A listing hands out `listing` (set by the test) and is counted;
// runs are recorded and stay running until the test finishes them (finish, failToStart), so a
// test decides when and how each one ends. Stops and reveals are recorded too.
class FakeShortcutRunner final : public ShortcutRunner {
public:
    void setListing(std::optional<Output> output)
    {
        QMutexLocker lock(&m_mutex);
        m_listing = std::move(output);
    }
    // A successful listing of these lines.
    void setNames(const QStringList& names) { setListing(Output{0, names.join(u'\n')}); }

    std::optional<Output> list() const override
    {
        ++m_listings;
        QMutexLocker lock(&m_mutex);
        return m_listing;
    }

    void run(const QString& name, QObject* context, Finished finished) override
    {
        runs << name;
        m_pending.insert(name, Pending{QPointer<QObject>(context), std::move(finished)});
    }
    void reveal() override { ++reveals; }

    bool isRunning(const QString& name) const { return m_pending.contains(name); }
    // Ends a run with this exit status; false when the name is not running.
    bool finish(const QString& name, int status) { return end(name, Output{status, {}}); }
    // The run could not start.
    bool failToStart(const QString& name) { return end(name, std::nullopt); }

    int listings() const { return m_listings; }
    QStringList runs;
    int reveals = 0;

private:
    struct Pending {
        QPointer<QObject> context;
        Finished finished;
    };
    bool end(const QString& name, std::optional<Output> output)
    {
        if (!m_pending.contains(name))
            return false;
        Pending pending = m_pending.take(name);
        if (pending.context)
            pending.finished(std::move(output));
        return true;
    }

    mutable std::atomic<int> m_listings = 0;
    mutable QMutex m_mutex;
    std::optional<Output> m_listing = Output{0, {}};
    QHash<QString, Pending> m_pending;
};
