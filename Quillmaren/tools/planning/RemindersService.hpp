#pragma once

#include "Date.hpp"
#include "MonthGrid.hpp"
#include "platform/CalendarStore.hpp"
#include "tools/planning/EventKitAccess.hpp"
#include "tools/planning/ReminderItem.hpp"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <stop_token>

class CalendarSources;
class Clock;
class WorkQueue;

// The reminders tool's model: the user's open reminders from every list of the calendar store,
// sorted (dated ones first by due time, then undated ones by title), whether they may be read,
// and marking one as done. The services container reads the list for the due-reminder badge.
//
// Fetches and completions run on work queues of their own and come back to the main thread. Each
// fetch carries a generation; a result older than the newest request (or than a completion) is
// dropped, so a slow earlier fetch never replaces a newer list, and a newer fetch asks an older
// one still running to stop. The list is announced only when it differs; a completion that
// removes items always announces. When the service goes, a running fetch is asked to stop and
// completions already asked for are still written; at the program's end a fetch held by a place
// that does not answer is left behind.
class RemindersService : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("tools/planning/CalendarSources.hpp")
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY isEnabledChanged)
    Q_PROPERTY(EventKitAccess::Value access READ access NOTIFY accessChanged)
    // The places calendars are read from, for the page behind "Open Reminders Settings".
    Q_PROPERTY(CalendarSources* sources READ sources CONSTANT)

public:
    struct Options {
        // Where fetches and completions run; a queue of the service's own when absent.
        WorkQueue* queue = nullptr;
        // Shows a failed completion's message; the application's error alert when absent.
        std::function<void(const QString&)> showError;
        const Clock* clock = nullptr; // the wall clock when absent
        // The user's current calendar (its locale orders titles); MonthGrid::Calendar::current()
        // when absent.
        std::function<MonthGrid::Calendar()> calendar;
    };

    // `store` outlives the service.
    explicit RemindersService(CalendarStore& store, QObject* parent = nullptr);
    RemindersService(CalendarStore& store, Options options, QObject* parent = nullptr);
    ~RemindersService() override;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    EventKitAccess::Value access() const { return m_access; }
    const QList<ReminderItem>& reminders() const { return m_reminders; }
    CalendarSources* sources() const { return m_sources; }
    // The user's current calendar and the current time, as the page reads them.
    MonthGrid::Calendar calendar() const { return m_calendar(); }
    Date now() const;

    // Fetches the open reminders again; nothing while disabled, an empty list without access.
    Q_INVOKABLE void reload();
    // Reads the access again, then reloads (always).
    Q_INVOKABLE void refreshAccess();
    // Asks the store for access; when it answers, refreshes the access.
    Q_INVOKABLE void requestAccess();
    // Marks the reminder done (a repeating one for its current occurrence only, see the store); on
    // success every item with its id leaves the list until the next fetch, on failure the error is
    // shown and the list stays.
    void complete(const ReminderItem& item);
    // Asks a fetch under way to stop and drops its result (the quit sequence); completions asked
    // for are still written.
    void stopFetching();
    Q_INVOKABLE void complete(const QString& id);

    // A store reminder as an item: "Untitled" for a missing title, blue for a list without colour.
    static ReminderItem itemFrom(const CalendarStoreReminder& reminder);
    // The list's order (stable): dated before undated, dated by due time, undated by title
    // compared in `locale` ignoring case.
    static void sort(QList<ReminderItem>& items, const QLocale& locale);

signals:
    void isEnabledChanged();
    void accessChanged();
    void remindersChanged();

private:
    void setAccess(EventKitAccess::Value access);
    void setReminders(const QList<ReminderItem>& reminders);

    CalendarStore& m_store;
    std::unique_ptr<WorkQueue> m_ownQueue;
    WorkQueue& m_queue;
    std::unique_ptr<WorkQueue> m_ownCompletions;
    WorkQueue& m_completions;
    std::function<void(const QString&)> m_showError;
    const Clock& m_clock;
    std::function<MonthGrid::Calendar()> m_calendar;
    CalendarSources* m_sources;

    bool m_enabled = true;
    EventKitAccess::Value m_access;
    QList<ReminderItem> m_reminders;
    // The newest fetch asked for; results of older ones are dropped.
    quint64 m_generation = 0;
    std::stop_source m_fetchStop;
};
