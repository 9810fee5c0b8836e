#pragma once

#include "Date.hpp"
#include "platform/ShortcutRunner.hpp"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class Clock;
class WorkQueue;

// The model of the shortcuts page: the user's shortcuts by name, and the runs in progress.
//
// Nothing is listed at launch: the page asks for a listing each time it is shown
// (reload(false)), which is skipped while a listing runs and for 300 seconds after the last
// successful one; its refresh button forces one (reload(true)), unless a listing still runs.
// Listings happen off the main thread. A failed listing keeps the names of the last success.
//
// Runs of different shortcuts may overlap; a shortcut that is running is not started again (a
// tap on its tile then does nothing). A run that ends with a non-zero status, or cannot start,
// sets `lastError`; the next run of any shortcut clears it as it starts.
class ShortcutsService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    // Sorted, from the last successful listing.
    Q_PROPERTY(QStringList names READ names NOTIFY namesChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)
    // The names whose run has not finished, in no particular order.
    Q_PROPERTY(QStringList running READ runningNames NOTIFY runningChanged)
    // The message of the last failed run, or undefined.
    Q_PROPERTY(QVariant lastError READ lastErrorValue NOTIFY lastErrorChanged)

public:
    static constexpr double reloadInterval = 300;

    // What the service is built from besides the tool; empty: the wall clock and a listing
    // thread of its own.
    struct Setup {
        const Clock* clock = nullptr;
        WorkQueue* queue = nullptr;
    };

    // `tool` outlives the service.
    explicit ShortcutsService(ShortcutRunner& tool, QObject* parent = nullptr);
    ShortcutsService(ShortcutRunner& tool, Setup setup, QObject* parent = nullptr);
    ~ShortcutsService() override;

    const QStringList& names() const { return m_names; }
    bool isLoading() const { return m_isLoading; }
    bool failed() const { return m_failed; }
    const QSet<QString>& running() const { return m_running; }
    const std::optional<QString>& lastError() const { return m_lastError; }
    // When the last successful listing finished.
    const std::optional<Date>& lastLoaded() const { return m_lastLoaded; }

    // Lists the shortcuts unless a listing runs, or, without `force`, unless the last successful
    // listing finished less than 300 seconds ago.
    Q_INVOKABLE void reload(bool force);
    // Starts the named shortcut unless it is running already.
    Q_INVOKABLE void runShortcut(const QString& name);
    Q_INVOKABLE bool isRunning(const QString& name) const { return m_running.contains(name); }
    // Shows the folder the shortcuts come from.
    Q_INVOKABLE void openFolder();

    // "“Backup” failed to run."
    static QString failureMessage(const QString& name);

signals:
    void namesChanged();
    void isLoadingChanged();
    void failedChanged();
    void runningChanged();
    void lastErrorChanged();

private:
    void listed(const std::optional<ShortcutRunner::Output>& output);
    void ran(const QString& name, const std::optional<ShortcutRunner::Output>& output);
    void setNames(const QStringList& names);
    void setLoading(bool loading);
    void setFailed(bool failed);
    void setLastError(const std::optional<QString>& error);
    QStringList runningNames() const;
    QVariant lastErrorValue() const;

    ShortcutRunner& m_tool;
    const Clock& m_clock;
    std::unique_ptr<WorkQueue> m_ownQueue;
    WorkQueue& m_queue;

    QStringList m_names;
    bool m_isLoading = false;
    bool m_failed = false;
    QSet<QString> m_running;
    std::optional<QString> m_lastError;
    std::optional<Date> m_lastLoaded;
};
