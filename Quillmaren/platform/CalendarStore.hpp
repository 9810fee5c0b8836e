#pragma once

#include "Date.hpp"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stop_token>

// One occurrence of an event, as the store delivers it. A recurring event gives one value per
// occurrence in the asked range, each with its own identifier.
struct CalendarStoreEvent {
    // Stable across fetches and distinct per occurrence: the item's UID and the occurrence start.
    QString identifier;
    std::optional<QString> title; // absent when the event has no title
    Date start;
    Date end;
    bool isAllDay = false;
    QString location;                    // empty when it has none
    std::optional<QColor> calendarColor; // absent when its calendar names no colour
    bool isCancelled = false;

    friend bool operator==(const CalendarStoreEvent&, const CalendarStoreEvent&) = default;
};
// Lists of thousands of occurrences grow by moving their bytes.
Q_DECLARE_TYPEINFO(CalendarStoreEvent, Q_RELOCATABLE_TYPE);

// One open reminder of a reminders list.
struct CalendarStoreReminder {
    QString identifier;
    std::optional<QString> title; // absent when the reminder has no title (an empty one stays)
    std::optional<Date> due;
    QString listTitle;
    std::optional<QColor> listColor;

    friend bool operator==(const CalendarStoreReminder&, const CalendarStoreReminder&) = default;
};

// The outcome of marking a reminder completed.
struct CalendarStoreCompletion {
    enum class Result { completed, notFound, failed };
    Result result = Result::notFound;
    QString error; // a sentence for the user when the save failed
};

// A place the store reads calendars from: a folder of calendars or a single calendar file.
struct CalendarStoreSource {
    QString path;
    bool exists = false;
    bool readable = false;
    int calendarCount = 0;

    friend bool operator==(const CalendarStoreSource&, const CalendarStoreSource&) = default;
};

// Where the store keeps the user's consent and chosen places (the user defaults in the program).
struct CalendarStoreSettings {
    static constexpr const char* accessKey = "calendarFilesAccess";
    static constexpr const char* sourcesKey = "calendarSources";

    // Absent until the user has answered.
    std::function<std::optional<bool>()> accessAllowed;
    std::function<void(bool)> setAccessAllowed;
    // Absent until the user changed the list; the detected places stand in until then.
    std::function<std::optional<QStringList>()> sourcePaths;
    std::function<void(const QStringList&)> setSourcePaths;
};

// The user's calendars and reminders: the one store that the calendar and the reminders tools
// share. Its authorization follows the status values of the other platform's calendar database
// (0 not determined, 1 restricted, 2 denied, 3 full access, 4 write only), so that the services
// map it with one rule.
//
// Threads: the access, request and source calls and the `changed` signal belong to the main
// thread. `events`, `incompleteReminders` and `completeReminder` read and write files: they run on
// a work queue, never on the main thread (the store serialises them). A fetch given a stop token
// ends early once a stop is requested; what it returns then is of no use.
class CalendarStore : public QObject {
    Q_OBJECT

public:
    enum class Entity { events, reminders };
    enum AuthorizationStatus { notDetermined = 0, restricted = 1, denied = 2, fullAccess = 3, writeOnly = 4 };

    using QObject::QObject;

    virtual int authorizationStatus(Entity entity) const = 0;
    // Asks for full access; `done` runs later on the main thread with whether it was granted.
    virtual void requestFullAccess(Entity entity, std::function<void(bool granted)> done) = 0;

    // The occurrences of every calendar's events that overlap [start, end), recurrences expanded,
    // in the store's order; a store may bound how many one fetch collects. Empty without access.
    virtual QList<CalendarStoreEvent> events(Date start, Date end, std::stop_token stop) = 0;
    QList<CalendarStoreEvent> events(Date start, Date end) { return events(start, end, {}); }
    // Every reminder that is not completed, in the store's order. Empty without access.
    virtual QList<CalendarStoreReminder> incompleteReminders(std::stop_token stop) = 0;
    QList<CalendarStoreReminder> incompleteReminders() { return incompleteReminders({}); }
    // Marks the reminder completed and saves it. A reminder that repeats is completed for its
    // current occurrence only; it stays open at its next one.
    virtual CalendarStoreCompletion completeReminder(const QString& identifier) = 0;

    // The places calendars are read from, in order, as they are now.
    virtual QList<CalendarStoreSource> sources() const = 0;
    virtual void setSourcePaths(const QStringList& paths) = 0;
    // The user's answer to reading calendar files; absent before any.
    virtual std::optional<bool> accessAllowed() const = 0;
    virtual void setAccessAllowed(bool allowed) = 0;

signals:
    // The calendars, their events or reminders, or the access changed.
    void changed();
    // The list of sources or the consent changed.
    void sourcesChanged();
};
