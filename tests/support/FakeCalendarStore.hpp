#pragma once

#include "HeldFetch.hpp"
#include "platform/CalendarStore.hpp"

#include <QList>
#include <QPair>

#include <atomic>
#include <functional>
#include <memory>

// The calendar store of tests: events and reminders set by the test, returned as they stand
// (events filtered to the asked range, like the real store). Records every fetch, completion and
// access request; the answer to an access request waits until the test calls `answerAccess`.
// Fetches record whether they were asked to stop by the time they return.
class FakeCalendarStore final : public CalendarStore {
public:
    int eventStatus = fullAccess;
    int reminderStatus = fullAccess;
    QList<CalendarStoreEvent> storedEvents;
    QList<CalendarStoreReminder> storedReminders;
    // What completing answers; `completed` also drops the reminder from `storedReminders`.
    CalendarStoreCompletion nextCompletion{CalendarStoreCompletion::Result::completed, {}};

    QList<QPair<Date, Date>> eventFetches;
    int reminderFetches = 0;
    int stoppedFetches = 0;
    // Runs before an events or reminders fetch returns, on the thread that fetches, with the
    // fetch's stop token.
    std::function<void(const std::stop_token&)> whileFetching;
    QStringList completions;
    QList<Entity> accessRequests;
    std::function<void(bool)> pendingAccessAnswer;
    // Runs before a reminders fetch returns (on the thread that fetches).
    std::function<void()> duringReminderFetch;

    QList<CalendarStoreSource> storedSources;
    std::optional<bool> allowed;

    int authorizationStatus(Entity entity) const override
    {
        return entity == Entity::events ? eventStatus : reminderStatus;
    }
    void requestFullAccess(Entity entity, std::function<void(bool)> done) override
    {
        accessRequests.append(entity);
        pendingAccessAnswer = std::move(done);
    }
    // Answers the pending request after setting the status the "system" decided.
    void answerAccess(Entity entity, int status)
    {
        (entity == Entity::events ? eventStatus : reminderStatus) = status;
        if (auto answer = std::exchange(pendingAccessAnswer, nullptr))
            answer(status == fullAccess);
    }

    using CalendarStore::events;
    using CalendarStore::incompleteReminders;

    QList<CalendarStoreEvent> events(Date start, Date end, std::stop_token stop) override
    {
        eventFetches.append({start, end});
        if (whileFetching)
            whileFetching(stop);
        if (stop.stop_requested())
            ++stoppedFetches;
        QList<CalendarStoreEvent> found;
        for (const CalendarStoreEvent& event : storedEvents) {
            if (event.start < end && (event.end > start || (event.end == event.start && event.start >= start)))
                found.append(event);
        }
        return found;
    }
    QList<CalendarStoreReminder> incompleteReminders(std::stop_token stop) override
    {
        ++reminderFetches;
        QList<CalendarStoreReminder> copy = storedReminders;
        if (duringReminderFetch)
            duringReminderFetch();
        if (whileFetching)
            whileFetching(stop);
        if (stop.stop_requested())
            ++stoppedFetches;
        return copy;
    }
    CalendarStoreCompletion completeReminder(const QString& identifier) override
    {
        completions.append(identifier);
        if (nextCompletion.result == CalendarStoreCompletion::Result::completed)
            storedReminders.removeIf([&](const CalendarStoreReminder& r) { return r.identifier == identifier; });
        return nextCompletion;
    }

    QList<CalendarStoreSource> sources() const override { return storedSources; }
    void setSourcePaths(const QStringList& paths) override
    {
        storedSources.clear();
        for (const QString& path : paths)
            storedSources.append(CalendarStoreSource{path, true, true, 1});
        emit sourcesChanged();
    }
    std::optional<bool> accessAllowed() const override { return allowed; }
    void setAccessAllowed(bool value) override
    {
        allowed = value;
        emit sourcesChanged();
    }

    // The database changed.
    void change() { emit changed(); }
};
