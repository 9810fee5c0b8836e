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
#include <vector>

struct icalcomponent_impl;

// One iCalendar file parsed with libical: its events (recurrences expanded on request), its open
// todos, its own name and colour, and the completion of a todo written back as text.
//
// libical is not safe to call from two threads at once: every call on a document, and parsing,
// must hold ICalendarDocument::libraryLock().
//
// Times: a value with a TZID is read in the file's VTIMEZONE of that name, else in the zone of
// that name known to the system (also Windows names), else as floating; floating times and DATE
// values are local (`localZone`). An all-day event ends at the start of its exclusive end date;
// without an end it lasts one day, a timed event without an end has no length.
class ICalendarDocument {
public:
    // The document's items carry identifiers built from their UID; an item without one gets an
    // identifier from `fallbackPrefix` (the file's path) and its position.
    static std::unique_ptr<ICalendarDocument> parse(const QByteArray& text, const QTimeZone& localZone,
                                                    const QString& fallbackPrefix);
    ~ICalendarDocument();
    ICalendarDocument(const ICalendarDocument&) = delete;
    ICalendarDocument& operator=(const ICalendarDocument&) = delete;

    // The mutex that serialises every use of libical in the process.
    static class QMutex& libraryLock();

    // Whether libical reported errors while reading (such a file is never written back).
    bool hasErrors() const { return m_errors > 0; }
    // NAME or X-WR-CALNAME of the calendar, empty when it has neither.
    QString calendarName() const { return m_name; }
    // COLOR of the calendar, when it names a valid one.
    std::optional<QColor> calendarColor() const { return m_color; }
    bool hasEvents() const { return !m_series.empty(); }
    bool hasTodos() const { return !m_todos.empty(); }

    // The occurrences overlapping [start, end), in file order, each series' occurrences in time
    // order. `color` is the calendar's colour given to each.
    void appendEvents(Date start, Date end, const std::optional<QColor>& color, QList<CalendarStoreEvent>& out) const;

    struct Todo {
        QString uid;
        std::optional<QString> title;
        std::optional<Date> due;
    };
    // The todos that are neither STATUS:COMPLETED nor carry COMPLETED, in file order.
    QList<Todo> openTodos() const;

    enum class Completion { completed, alreadyCompleted, notFound };
    // Marks the todo with that UID completed at `now`: STATUS:COMPLETED, COMPLETED,
    // PERCENT-COMPLETE:100, LAST-MODIFIED and DTSTAMP; every other part stays.
    Completion completeTodo(const QString& uid, Date now);
    // The whole document as iCalendar text.
    QByteArray serialize() const;

    struct Series;

private:
    ICalendarDocument() = default;
    void index(const QString& fallbackPrefix);
    CalendarStoreEvent singleEvent(const Series& series) const;

    icalcomponent_impl* m_root = nullptr;
    QTimeZone m_local;
    int m_errors = 0;
    QString m_name;
    std::optional<QColor> m_color;
    std::vector<std::unique_ptr<Series>> m_series;
    std::vector<icalcomponent_impl*> m_todos;
};
