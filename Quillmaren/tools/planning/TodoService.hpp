#pragma once

#include "Scheduler.hpp"
#include "storage/JSONStore.hpp"
#include "TodoList.hpp"

#include <QObject>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <vector>

class Clock;

// The todos tool's list, kept in "Todos/todos.json" below the support folder, with an undo of
// the last deletion for 8 seconds.
//
// Loading: a missing file gives an empty list; a file that exists but does not decode is moved
// aside (its name + ".corrupt") before anything can overwrite it, the list starts empty, and
// `notice` says once where it was kept: it goes when the list holds a todo again.
// Every change is saved at once, in the background (the documents' writer queue, in order; a write
// that failed is tried again at the quit): `add` only when a todo was added, the toggles always
// (also for an unknown identifier), `remove` and `clearDone` only when they removed something,
// `undo` always.
//
// Undo: a deletion (one todo, or every done todo at once) replaces the offer before it and
// stands for 8 seconds after it was made; `undo` puts the removed todos back at the positions
// they had in the stored order (clamped to the end, skipping any whose identifier is back
// already) and ends the offer. The offer lives in memory only.
//
// Announcements: the in-place operations announce `listChanged` every time they reach the list,
// `undo` only when the list differs; `deletedCountChanged` only on a real change. Main thread only.
class TodoService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(int count READ count NOTIFY listChanged)
    Q_PROPERTY(int openCount READ openCount NOTIFY listChanged)
    Q_PROPERTY(int doneCount READ doneCount NOTIFY listChanged)
    // How many todos the current undo offer would bring back; 0 when there is none.
    Q_PROPERTY(qint64 deletedCount READ deletedCount NOTIFY deletedCountChanged)
    // What the page tells the user about the stored list; "" when there is nothing to say.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)

public:
    // One removed todo and its position in the stored order just before the deletion.
    struct Deleted {
        qint64 index;
        TodoItem item;

        friend bool operator==(const Deleted&, const Deleted&) = default;
    };

    // What the service takes; empty means the main-thread scheduler and the wall clock.
    struct Parts {
        Scheduler* scheduler = nullptr;
        const Clock* clock = nullptr;
    };

    static constexpr double undoWindow = 8;

    // Reads the list; writes nothing.
    explicit TodoService(QObject* parent = nullptr);
    explicit TodoService(Parts parts, QObject* parent = nullptr);

    const TodoList& list() const { return m_list; }
    int count() const { return static_cast<int>(m_list.items.size()); }
    int openCount() const { return m_list.openCount(); }
    int doneCount() const { return m_list.doneCount(); }
    qint64 deletedCount() const { return m_deletedCount; }
    const std::vector<Deleted>& deletedItems() const { return m_deletedItems; }
    const QString& notice() const { return m_notice; }

    // Appends an open, unstarred todo with the trimmed title; a blank title adds nothing.
    Q_INVOKABLE void add(const QString& title);
    void toggleDone(const QUuid& id);
    void toggleStar(const QUuid& id);
    // Removes the todo and offers to undo it; an unknown identifier does nothing at all.
    void remove(const QUuid& id);
    // Removes every done todo and offers to undo them; without done todos nothing changes.
    Q_INVOKABLE void clearDone();
    Q_INVOKABLE void undo();

    // The same by the identifier's text, for the page.
    Q_INVOKABLE void toggleDone(const QString& id) { toggleDone(QUuid::fromString(id)); }
    Q_INVOKABLE void toggleStar(const QString& id) { toggleStar(QUuid::fromString(id)); }
    Q_INVOKABLE void remove(const QString& id) { remove(QUuid::fromString(id)); }

    // Writes again what failed to land (a full or read-only disk since made good) and waits for the
    // saves made so far: called at quit, so that nothing shown is lost for want of a later change.
    void flush();

signals:
    void listChanged();
    void deletedCountChanged();
    void noticeChanged();

private:
    void recordDeletion(std::vector<Deleted> entries);
    void endOffer();
    void setDeletedCount(qint64 count);
    void save();

    Scheduler& m_scheduler;
    const Clock& m_clock;
    JSONStore<TodoList> m_store;
    TodoList m_list;
    qint64 m_deletedCount = 0;
    std::vector<Deleted> m_deletedItems;
    ScheduledWork m_deletionExpiry;
    QString m_notice;
};
