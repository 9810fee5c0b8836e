#pragma once

#include "Date.hpp"
#include "platform/CalendarStore.hpp"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

struct icalcomponent_impl;
class OccurrenceFetch;

// One iCalendar file parsed with libical: its events (recurrences expanded for a fetch), its open
// todos, its own name and colour, and the completion of a todo.
//
// libical is not safe to call from two threads at once: every call on a document, and parsing,
// must hold ICalendarDocument::libraryLock().
//
// Times are read as ICalendarTime describes. An all-day event ends at the start of its exclusive
// end date; without an end it lasts one day, a timed event without an end has no length.
//
// Recurrences as RFC 5545 defines them: a rule is expanded on the wall clock of its start's own
// zone (a weekly 09:30 in Berlin stays 09:30 across a change of clocks); an UNTIL in UTC bounds
// the instances as a point in time, a DATE UNTIL by date, a floating UNTIL by the wall clock;
// COUNT counts the start as the first instance; RDATE adds instances, EXDATE removes them, and an
// override (RECURRENCE-ID) replaces the occurrence it names, wherever it moves it. Expansion
// starts at the range asked for, so a series of any age costs only that range.
class ICalendarDocument {
public:
    // The document's items carry identifiers built from their UID; an item without one gets an
    // identifier from `fallbackPrefix` (the file's path) and its position. Nothing when the text
    // is not an iCalendar file, or when `stop` was requested while it was read.
    static std::unique_ptr<ICalendarDocument> parse(const QByteArray& text, const QTimeZone& localZone,
                                                    const QString& fallbackPrefix, std::stop_token stop = {});
    ~ICalendarDocument();
    ICalendarDocument(const ICalendarDocument&) = delete;
    ICalendarDocument& operator=(const ICalendarDocument&) = delete;

    // The mutex that serialises every use of libical in the process.
    static class QMutex& libraryLock();

    // The parts libical could not read (it keeps them as X-LIC-ERROR); such parts are never
    // written back.
    int errorCount() const { return m_errors; }
    // NAME or X-WR-CALNAME of the calendar, empty when it has neither.
    QString calendarName() const { return m_name; }
    // COLOR of the calendar, when it names a valid one.
    std::optional<QColor> calendarColor() const { return m_color; }
    bool hasEvents() const { return !m_series.empty(); }
    bool hasTodos() const { return !m_todos.empty(); }

    // Adds every series with occurrences in the fetch's range to it; `color` is the calendar's
    // colour given to each occurrence.
    void collect(OccurrenceFetch& fetch, const std::optional<QColor>& color) const;

    struct Todo {
        QString uid;
        std::optional<QString> title;
        std::optional<Date> due;
    };
    // The todos that are neither STATUS:COMPLETED nor carry COMPLETED, in file order. A todo that
    // repeats is open at its current occurrence: the one its DUE names.
    QList<Todo> openTodos() const;

    // Completing the todo with a UID, as common task programs write it and read it back:
    // - a todo that repeats (RRULE, or RDATE alone, anchored at its DTSTART or else its DUE) is
    //   completed for its current occurrence only: the series moves its DTSTART and DUE on to its
    //   next instance (a COUNT counting down) and stays open, and a copy of the done occurrence -
    //   a todo of its own with a new UID and no recurrence - records it as STATUS:COMPLETED;
    // - a todo with no instance left, or one that does not repeat, is completed itself:
    //   STATUS:COMPLETED, COMPLETED, PERCENT-COMPLETE:100.
    // LAST-MODIFIED and DTSTAMP are set to `now`; every other property stays. A todo with parts
    // libical could not read is refused (`unreadable`); the rest of the document does not matter.
    enum class Completion { completed, alreadyCompleted, notFound, unreadable };
    struct TodoChange {
        Completion result = Completion::notFound;
        std::optional<QString> title;
        // When completed: the todo's new text, BEGIN:VTODO to END:VTODO.
        QByteArray todo;
        // For a todo that repeats: the copy of the done occurrence, its UID, and the VTIMEZONEs
        // its times name (for a file of its own).
        QByteArray completedCopy;
        QString copyUid;
        QByteArray copyTimezones;
    };
    TodoChange completeTodo(const QString& uid, Date now);
    // The whole document as iCalendar text.
    QByteArray serialize() const;

    struct Series;

private:
    ICalendarDocument() = default;
    // False when `stop` was requested meanwhile.
    bool index(const QString& fallbackPrefix, const std::stop_token& stop);
    void prepare(Series& series) const;

    icalcomponent_impl* m_root = nullptr;
    QTimeZone m_local;
    int m_errors = 0;
    QString m_name;
    std::optional<QColor> m_color;
    std::vector<std::unique_ptr<Series>> m_series;
    std::vector<icalcomponent_impl*> m_todos;
};
