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
    // is not an iCalendar file, its components nest deeper than calendars do (libical would walk
    // them recursively off the end of the stack), or when `stop` was requested while it was read.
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
    // The todos that are open - neither STATUS:COMPLETED nor STATUS:CANCELLED, nor carrying
    // COMPLETED - in file order. A todo that repeats is open at its current occurrence: the one its
    // DTSTART (or else its DUE) names, or, where an override (a VTODO of the same UID with a
    // RECURRENCE-ID) marks that one done or cancelled, the first one after it that no override
    // marks so; an override of that occurrence gives its title and due time. A series with no such
    // occurrence left is not open.
    QList<Todo> openTodos() const;

    // Completing the todo with a UID, as common task programs write it and read it back:
    // - a todo that repeats (RRULE, or RDATE alone, anchored at its DTSTART or else its DUE) is
    //   completed for its open occurrence only: the series moves its DTSTART and DUE on to its
    //   next instance (a COUNT counting down) and stays open, and a copy of the done occurrence -
    //   a todo of its own with a new UID and no recurrence, made from the occurrence's override
    //   where it has one - records it as STATUS:COMPLETED. The overrides of occurrences the series
    //   moves past leave it (an override names an instance of the series, which those no longer
    //   are): the one completed becomes that copy, one already done or cancelled becomes a record
    //   of its own as it stands (new UID, no RECURRENCE-ID);
    // - a todo with no instance left, or one that does not repeat, is completed itself:
    //   STATUS:COMPLETED, COMPLETED, PERCENT-COMPLETE:100; an override of its last occurrence is
    //   completed with it.
    // LAST-MODIFIED and DTSTAMP are set to `now`; every other property stays. A todo already done or
    // cancelled is left as it is (`alreadyCompleted`). A todo with parts libical could not read is
    // refused (`unreadable`); the rest of the document does not matter.
    enum class Completion { completed, alreadyCompleted, notFound, unreadable };
    // A todo of its own that records a done occurrence: its UID, its text and the VTIMEZONEs its
    // times name (for a file of its own).
    struct Record {
        QString uid;
        QByteArray text;
        QByteArray timezones;
    };
    // What becomes of one override of the todo: its position among the todo's overrides in file
    // order, and its new text (BEGIN:VTODO to END:VTODO), empty when it leaves the file.
    struct OverrideChange {
        int position = 0;
        QByteArray text;
    };
    struct TodoChange {
        Completion result = Completion::notFound;
        std::optional<QString> title;
        // When completed: the todo's new text, BEGIN:VTODO to END:VTODO.
        QByteArray todo;
        // For a todo that repeats: the records of done occurrences.
        QList<Record> records;
        // How many overrides the todo has, and those that change.
        int overrideCount = 0;
        QList<OverrideChange> overrides;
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
    // The overrides of the todo with that UID, in file order.
    std::vector<icalcomponent_impl*> overridesOf(const QByteArray& uid) const;

    icalcomponent_impl* m_root = nullptr;
    QTimeZone m_local;
    int m_errors = 0;
    QString m_name;
    std::optional<QColor> m_color;
    std::vector<std::unique_ptr<Series>> m_series;
    std::vector<icalcomponent_impl*> m_todos;
    // The todos' overrides (VTODOs with a RECURRENCE-ID), in file order.
    std::vector<icalcomponent_impl*> m_todoOverrides;
};
