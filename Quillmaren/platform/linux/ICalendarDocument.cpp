#include "platform/linux/ICalendarDocument.hpp"

#include <QDateTime>
#include <QMutex>

#include <libical/ical.h>

#include <algorithm>
#include <map>

namespace {

// How a time value is to be read.
struct Zone {
    enum Kind { floating, utc, libraryZone, systemZone };
    Kind kind = floating;
    icaltimezone* library = nullptr; // the file's VTIMEZONE or libical's own zone
    QTimeZone system;
};

// A time value with the zone it is read in.
struct ZonedTime {
    icaltimetype wall = icaltime_null_time();
    Zone zone;

    bool isNull() const { return icaltime_is_null_time(wall); }
    bool isDate() const { return wall.is_date != 0; }
    QDate date() const { return QDate(wall.year, wall.month, wall.day); }
};

// Recurrence iteration stops after this many steps, so a rule from the distant past or a rule
// that never ends cannot stall a fetch.
constexpr int maximumIterations = 100000;

QString text(const char* value)
{
    return value ? QString::fromUtf8(value) : QString();
}

icalcomponent* calendarOf(icalcomponent* component)
{
    for (icalcomponent* c = component; c; c = icalcomponent_get_parent(c)) {
        if (icalcomponent_isa(c) == ICAL_VCALENDAR_COMPONENT)
            return c;
    }
    return nullptr;
}

Zone zoneNamed(const char* tzid, icalcomponent* calendar)
{
    Zone zone;
    if (!tzid || !*tzid)
        return zone;
    if (calendar) {
        if (icaltimezone* own = icalcomponent_get_timezone(calendar, tzid)) {
            zone.kind = Zone::libraryZone;
            zone.library = own;
            return zone;
        }
    }
    const QByteArray id(tzid);
    QTimeZone system(id);
    if (!system.isValid()) {
        const QByteArray iana = QTimeZone::windowsIdToDefaultIanaId(id);
        if (!iana.isEmpty())
            system = QTimeZone(iana);
    }
    if (system.isValid()) {
        zone.kind = Zone::systemZone;
        zone.system = system;
        return zone;
    }
    icaltimezone* builtin = icaltimezone_get_builtin_timezone_from_tzid(tzid);
    if (!builtin)
        builtin = icaltimezone_get_builtin_timezone(tzid);
    if (builtin) {
        zone.kind = Zone::libraryZone;
        zone.library = builtin;
    }
    return zone;
}

// The time value of `property` as given by `value` (DTSTART, DUE, RECURRENCE-ID, ...) with the
// zone its TZID names.
ZonedTime zoned(icalproperty* property, icaltimetype value)
{
    ZonedTime time;
    time.wall = value;
    if (icaltime_is_null_time(value) || value.is_date)
        return time;
    if (icaltime_is_utc(value)) {
        time.zone.kind = Zone::utc;
        return time;
    }
    if (icalparameter* tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER))
        time.zone = zoneNamed(icalparameter_get_tzid(tzid), calendarOf(icalproperty_get_parent(property)));
    return time;
}

ZonedTime timeOf(icalcomponent* component, icalproperty_kind kind)
{
    icalproperty* property = icalcomponent_get_first_property(component, kind);
    if (!property)
        return {};
    icaltimetype value = icaltime_null_time();
    switch (kind) {
    case ICAL_DTSTART_PROPERTY:
        value = icalproperty_get_dtstart(property);
        break;
    case ICAL_DTEND_PROPERTY:
        value = icalproperty_get_dtend(property);
        break;
    case ICAL_DUE_PROPERTY:
        value = icalproperty_get_due(property);
        break;
    case ICAL_RECURRENCEID_PROPERTY:
        value = icalproperty_get_recurrenceid(property);
        break;
    default:
        return {};
    }
    return zoned(property, value);
}

// The point in time of a wall-clock value read in `zone`; a date is the local start of its day.
Date instant(const icaltimetype& wall, const Zone& zone, const QTimeZone& local)
{
    const QDate date(wall.year, wall.month, wall.day);
    if (wall.is_date)
        return Date::fromDateTime(date.startOfDay(local));
    const QTime time(wall.hour, wall.minute, std::clamp(wall.second, 0, 59));
    switch (zone.kind) {
    case Zone::utc:
        return Date::fromDateTime(QDateTime(date, time, QTimeZone::utc()));
    case Zone::libraryZone: {
        icaltimetype plain = wall;
        plain.zone = nullptr;
        return Date::fromUnixSeconds(static_cast<double>(icaltime_as_timet_with_zone(plain, zone.library)));
    }
    case Zone::systemZone:
        return Date::fromDateTime(QDateTime(date, time, zone.system));
    case Zone::floating:
        break;
    }
    return Date::fromDateTime(QDateTime(date, time, local));
}

Date instant(const ZonedTime& time, const QTimeZone& local)
{
    return instant(time.wall, time.zone, local);
}

std::optional<QString> optionalText(icalcomponent* component, icalproperty_kind kind)
{
    icalproperty* property = icalcomponent_get_first_property(component, kind);
    if (!property)
        return std::nullopt;
    switch (kind) {
    case ICAL_SUMMARY_PROPERTY:
        return text(icalproperty_get_summary(property));
    case ICAL_LOCATION_PROPERTY:
        return text(icalproperty_get_location(property));
    case ICAL_NAME_PROPERTY:
        return text(icalproperty_get_name(property));
    case ICAL_COLOR_PROPERTY:
        return text(icalproperty_get_color(property));
    default:
        break;
    }
    return text(icalproperty_get_value_as_string(property));
}

QString xProperty(icalcomponent* component, const char* name)
{
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_X_PROPERTY)) {
        if (qstricmp(icalproperty_get_x_name(p), name) == 0)
            return text(icalproperty_get_x(p));
    }
    return {};
}

bool hasRecurrenceId(icalcomponent* component)
{
    return icalcomponent_get_first_property(component, ICAL_RECURRENCEID_PROPERTY) != nullptr;
}

} // namespace

// One event and its exceptions: the master (or a lone override) with its rules, and the
// overrides of single occurrences that share its UID.
struct ICalendarDocument::Series {
    QString uid;
    icalcomponent* master = nullptr;
    std::vector<icalcomponent*> overrides;
    // Of the master, read once.
    ZonedTime start;
    bool isAllDay = false;
    int days = 0;        // all-day length in calendar days
    double seconds = 0;  // timed length
    bool recurs = false;
    // A plain event (no rules, no overrides), read once: only its colour is added per fetch.
    std::optional<CalendarStoreEvent> single;
};

namespace {

struct Shape {
    bool isAllDay = false;
    int days = 1;
    double seconds = 0;
};

// Length of an event from its DTEND or DURATION, relative to its start.
Shape shapeOf(icalcomponent* event, const ZonedTime& start, const QTimeZone& local)
{
    Shape shape;
    shape.isAllDay = start.isDate();
    const ZonedTime end = timeOf(event, ICAL_DTEND_PROPERTY);
    icalproperty* duration = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY);
    if (!end.isNull()) {
        if (shape.isAllDay)
            shape.days = std::max<qint64>(1, start.date().daysTo(end.date()));
        else
            shape.seconds = std::max(0.0, instant(end, local) - instant(start, local));
    } else if (duration) {
        const int seconds = icaldurationtype_as_int(icalproperty_get_duration(duration));
        if (shape.isAllDay)
            shape.days = std::max(1, seconds / 86400);
        else
            shape.seconds = std::max(0, seconds);
    } else {
        shape.days = 1;     // a DATE without an end lasts its day
        shape.seconds = 0;  // a DATE-TIME without an end has no length
    }
    return shape;
}

// The occurrence key: the original start of an occurrence, independent of the zone it is written in.
QString occurrenceKey(const ZonedTime& original, const QTimeZone& local)
{
    if (original.isDate())
        return original.date().toString(QStringLiteral("yyyyMMdd"));
    return QString::number(static_cast<qint64>(instant(original, local).unixSeconds()));
}

bool overlaps(Date start, Date end, Date rangeStart, Date rangeEnd)
{
    if (start >= rangeEnd)
        return false;
    return end > rangeStart || (end == start && start >= rangeStart);
}

} // namespace

namespace {

struct Occurrence {
    Date start;
    Date end;
    ZonedTime original;
};

Date endOf(const ZonedTime& start, Date startInstant, bool isAllDay, int days, double seconds, const QTimeZone& local)
{
    if (isAllDay)
        return Date::fromDateTime(start.date().addDays(days).startOfDay(local));
    return startInstant + seconds;
}

// An occurrence read from `component`: the master, or an override with its own properties (an
// override stands for the whole occurrence, so it inherits nothing from the master).
CalendarStoreEvent eventFrom(icalcomponent* component, const QString& identifier, Date start, Date end, bool isAllDay,
                             const std::optional<QColor>& color)
{
    CalendarStoreEvent event;
    event.identifier = identifier;
    event.title = optionalText(component, ICAL_SUMMARY_PROPERTY);
    event.location = optionalText(component, ICAL_LOCATION_PROPERTY).value_or(QString());
    event.start = start;
    event.end = end;
    event.isAllDay = isAllDay;
    event.calendarColor = color;
    event.isCancelled = icalcomponent_get_status(component) == ICAL_STATUS_CANCELLED;
    return event;
}

// Whether an excluded or overridden original start names this occurrence.
bool sameOccurrence(const ZonedTime& listed, const Occurrence& occurrence, const QTimeZone& local)
{
    if (listed.isDate() || occurrence.original.isDate())
        return listed.date() == occurrence.original.date();
    return instant(listed, local) == occurrence.start;
}

std::vector<ZonedTime> timesOf(icalcomponent* component, icalproperty_kind kind)
{
    std::vector<ZonedTime> times;
    for (icalproperty* p = icalcomponent_get_first_property(component, kind); p;
         p = icalcomponent_get_next_property(component, kind)) {
        if (kind == ICAL_EXDATE_PROPERTY) {
            times.push_back(zoned(p, icalproperty_get_exdate(p)));
        } else {
            const icaldatetimeperiodtype value = icalproperty_get_rdate(p);
            const icaltimetype time = icaltime_is_null_time(value.time) ? value.period.start : value.time;
            times.push_back(zoned(p, time));
        }
    }
    return times;
}

} // namespace

QMutex& ICalendarDocument::libraryLock()
{
    static QMutex mutex;
    return mutex;
}

std::unique_ptr<ICalendarDocument> ICalendarDocument::parse(const QByteArray& text, const QTimeZone& localZone,
                                                            const QString& fallbackPrefix)
{
    icalcomponent* root = icalparser_parse_string(text.constData());
    if (!root)
        return nullptr;
    const icalcomponent_kind kind = icalcomponent_isa(root);
    bool calendar = kind == ICAL_VCALENDAR_COMPONENT;
    if (kind == ICAL_XROOT_COMPONENT)
        calendar = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT) != nullptr;
    if (!calendar) {
        icalcomponent_free(root);
        return nullptr;
    }
    std::unique_ptr<ICalendarDocument> document(new ICalendarDocument);
    document->m_root = root;
    document->m_local = localZone;
    document->m_errors = icalcomponent_count_errors(root);
    document->index(fallbackPrefix);
    return document;
}

ICalendarDocument::~ICalendarDocument()
{
    if (m_root)
        icalcomponent_free(m_root);
}

CalendarStoreEvent ICalendarDocument::singleEvent(const Series& series) const
{
    const Date start = instant(series.start, m_local);
    const Date end = endOf(series.start, start, series.isAllDay, series.days, series.seconds, m_local);
    return eventFrom(series.master, series.uid + QLatin1Char('/') + occurrenceKey(series.start, m_local), start, end,
                     series.isAllDay, std::nullopt);
}

void ICalendarDocument::index(const QString& fallbackPrefix)
{
    std::vector<icalcomponent*> calendars;
    if (icalcomponent_isa(m_root) == ICAL_VCALENDAR_COMPONENT) {
        calendars.push_back(m_root);
    } else {
        for (icalcomponent* c = icalcomponent_get_first_component(m_root, ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(m_root, ICAL_VCALENDAR_COMPONENT))
            calendars.push_back(c);
    }

    std::map<QString, Series*> byUid;
    std::vector<icalcomponent*> overrides;
    int position = 0;
    for (icalcomponent* calendar : calendars) {
        if (m_name.isEmpty()) {
            if (auto name = optionalText(calendar, ICAL_NAME_PROPERTY))
                m_name = *name;
            else
                m_name = xProperty(calendar, "X-WR-CALNAME");
        }
        if (!m_color) {
            if (auto name = optionalText(calendar, ICAL_COLOR_PROPERTY)) {
                const QColor color = QColor::fromString(name->trimmed());
                if (color.isValid())
                    m_color = color;
            }
        }
        for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); c;
             c = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
            ++position;
            const icalcomponent_kind kind = icalcomponent_isa(c);
            if (kind == ICAL_VTODO_COMPONENT) {
                if (!hasRecurrenceId(c))
                    m_todos.push_back(c);
                continue;
            }
            if (kind != ICAL_VEVENT_COMPONENT)
                continue;
            QString uid = text(icalcomponent_get_uid(c));
            if (uid.isEmpty())
                uid = fallbackPrefix + QLatin1Char(':') + QString::number(position);
            if (hasRecurrenceId(c)) {
                overrides.push_back(c);
                continue;
            }
            auto series = std::make_unique<Series>();
            series->uid = uid;
            series->master = c;
            byUid.emplace(uid, series.get());
            m_series.push_back(std::move(series));
        }
    }
    // Overrides join their master; one without a master stands alone.
    for (icalcomponent* c : overrides) {
        const QString uid = text(icalcomponent_get_uid(c));
        const auto found = byUid.find(uid);
        if (!uid.isEmpty() && found != byUid.end()) {
            found->second->overrides.push_back(c);
            continue;
        }
        auto series = std::make_unique<Series>();
        series->uid = uid.isEmpty() ? fallbackPrefix + QStringLiteral(":override") : uid;
        series->master = c;
        m_series.push_back(std::move(series));
    }
    for (auto& series : m_series) {
        ZonedTime start = timeOf(series->master, ICAL_DTSTART_PROPERTY);
        if (start.isNull() && hasRecurrenceId(series->master))
            start = timeOf(series->master, ICAL_RECURRENCEID_PROPERTY);
        series->start = start;
        if (start.isNull())
            continue;
        const Shape shape = shapeOf(series->master, start, m_local);
        series->isAllDay = shape.isAllDay;
        series->days = shape.days;
        series->seconds = shape.seconds;
        if (!hasRecurrenceId(series->master)) {
            series->recurs = icalcomponent_get_first_property(series->master, ICAL_RRULE_PROPERTY)
                             || icalcomponent_get_first_property(series->master, ICAL_RDATE_PROPERTY);
        }
        if (!series->recurs && series->overrides.empty())
            series->single = singleEvent(*series);
    }
}


void ICalendarDocument::appendEvents(Date rangeStart, Date rangeEnd, const std::optional<QColor>& color,
                                     QList<CalendarStoreEvent>& out) const
{
    for (const auto& holder : m_series) {
        const Series& series = *holder;
        if (series.start.isNull())
            continue;
        if (series.single) {
            if (overlaps(series.single->start, series.single->end, rangeStart, rangeEnd)) {
                out.append(*series.single);
                out.back().calendarColor = color;
            }
            continue;
        }
        const Date masterStart = instant(series.start, m_local);
        const auto occurrenceOf = [&](const ZonedTime& start) {
            const Date at = instant(start, m_local);
            return Occurrence{at, endOf(start, at, series.isAllDay, series.days, series.seconds, m_local), start};
        };

        std::vector<Occurrence> occurrences;
        if (!series.recurs) {
            occurrences.push_back(Occurrence{masterStart, endOf(series.start, masterStart, series.isAllDay, series.days,
                                                                series.seconds, m_local),
                                             series.start});
        } else {
            // Iterate in the start's own wall clock, so that a weekly 09:00 stays 09:00 across a
            // change of daylight saving time; stop a little after the range (zones shift by hours).
            const Date stopAfter = rangeEnd + 2 * 86400.0;
            occurrences.push_back(occurrenceOf(series.start));
            for (icalproperty* rule = icalcomponent_get_first_property(series.master, ICAL_RRULE_PROPERTY); rule;
                 rule = icalcomponent_get_next_property(series.master, ICAL_RRULE_PROPERTY)) {
                const icalrecurrencetype recurrence = icalproperty_get_rrule(rule);
                if (recurrence.freq == ICAL_NO_RECURRENCE)
                    continue;
                icaltimetype first = series.start.wall;
                first.zone = nullptr;
                icalrecur_iterator* iterator = icalrecur_iterator_new(recurrence, first);
                if (!iterator)
                    continue;
                for (int step = 0; step < maximumIterations; ++step) {
                    const icaltimetype next = icalrecur_iterator_next(iterator);
                    if (icaltime_is_null_time(next))
                        break;
                    ZonedTime start = series.start;
                    start.wall = next;
                    start.wall.zone = nullptr;
                    start.wall.is_date = series.start.wall.is_date;
                    const Occurrence occurrence = occurrenceOf(start);
                    if (occurrence.start > stopAfter)
                        break;
                    occurrences.push_back(occurrence);
                }
                icalrecur_iterator_free(iterator);
            }
            for (const ZonedTime& extra : timesOf(series.master, ICAL_RDATE_PROPERTY)) {
                if (extra.isNull())
                    continue;
                ZonedTime start = extra;
                if (series.isAllDay && !start.isDate()) {
                    start.wall.is_date = 1;
                }
                occurrences.push_back(occurrenceOf(start));
            }
            std::stable_sort(occurrences.begin(), occurrences.end(),
                             [](const Occurrence& a, const Occurrence& b) { return a.start < b.start; });
            occurrences.erase(std::unique(occurrences.begin(), occurrences.end(),
                                          [](const Occurrence& a, const Occurrence& b) { return a.start == b.start; }),
                              occurrences.end());
            const std::vector<ZonedTime> excluded = timesOf(series.master, ICAL_EXDATE_PROPERTY);
            occurrences.erase(std::remove_if(occurrences.begin(), occurrences.end(),
                                             [&](const Occurrence& occurrence) {
                                                 return std::any_of(excluded.begin(), excluded.end(),
                                                                    [&](const ZonedTime& listed) {
                                                                        return !listed.isNull()
                                                                               && sameOccurrence(listed, occurrence,
                                                                                                 m_local);
                                                                    });
                                             }),
                              occurrences.end());
        }

        // Overrides replace the occurrence they name, wherever they moved it.
        std::vector<bool> overridden(occurrences.size(), false);
        std::vector<std::pair<icalcomponent*, ZonedTime>> replacements;
        for (icalcomponent* change : series.overrides) {
            const ZonedTime original = timeOf(change, ICAL_RECURRENCEID_PROPERTY);
            if (original.isNull())
                continue;
            for (size_t i = 0; i < occurrences.size(); ++i) {
                if (!overridden[i] && sameOccurrence(original, occurrences[i], m_local))
                    overridden[i] = true;
            }
            replacements.emplace_back(change, original);
        }

        struct Found {
            Date start;
            CalendarStoreEvent event;
        };
        std::vector<Found> found;
        const QString prefix = series.uid + QLatin1Char('/');
        for (size_t i = 0; i < occurrences.size(); ++i) {
            const Occurrence& occurrence = occurrences[i];
            if (overridden[i] || !overlaps(occurrence.start, occurrence.end, rangeStart, rangeEnd))
                continue;
            found.push_back({occurrence.start,
                eventFrom(series.master, prefix + occurrenceKey(occurrence.original, m_local), occurrence.start,
                    occurrence.end, series.isAllDay, color)});
        }
        for (const auto& [change, original] : replacements) {
            ZonedTime start = timeOf(change, ICAL_DTSTART_PROPERTY);
            if (start.isNull())
                start = original;
            const Date at = instant(start, m_local);
            Date end;
            bool isAllDay = start.isDate();
            if (icalcomponent_get_first_property(change, ICAL_DTEND_PROPERTY)
                || icalcomponent_get_first_property(change, ICAL_DURATION_PROPERTY)) {
                const Shape shape = shapeOf(change, start, m_local);
                end = endOf(start, at, shape.isAllDay, shape.days, shape.seconds, m_local);
            } else {
                end = endOf(start, at, isAllDay, series.days, series.seconds, m_local);
            }
            if (!overlaps(at, end, rangeStart, rangeEnd))
                continue;
            found.push_back(
                {at, eventFrom(change, prefix + occurrenceKey(original, m_local), at, end, isAllDay, color)});
        }
        std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.start < b.start; });
        for (Found& f : found)
            out.append(std::move(f.event));
    }
}

QList<ICalendarDocument::Todo> ICalendarDocument::openTodos() const
{
    QList<Todo> todos;
    for (icalcomponent* c : m_todos) {
        if (icalcomponent_get_status(c) == ICAL_STATUS_COMPLETED
            || icalcomponent_get_first_property(c, ICAL_COMPLETED_PROPERTY))
            continue;
        Todo todo;
        todo.uid = text(icalcomponent_get_uid(c));
        todo.title = optionalText(c, ICAL_SUMMARY_PROPERTY);
        const ZonedTime due = timeOf(c, ICAL_DUE_PROPERTY);
        if (!due.isNull())
            todo.due = instant(due, m_local);
        todos.append(std::move(todo));
    }
    return todos;
}

namespace {
void replaceProperty(icalcomponent* component, icalproperty_kind kind, icalproperty* replacement)
{
    while (icalproperty* old = icalcomponent_get_first_property(component, kind)) {
        icalcomponent_remove_property(component, old);
        icalproperty_free(old);
    }
    icalcomponent_add_property(component, replacement);
}
} // namespace

ICalendarDocument::Completion ICalendarDocument::completeTodo(const QString& uid, Date now)
{
    const QByteArray wanted = uid.toUtf8();
    for (icalcomponent* c : m_todos) {
        if (wanted != QByteArray(icalcomponent_get_uid(c)))
            continue;
        if (icalcomponent_get_status(c) == ICAL_STATUS_COMPLETED
            || icalcomponent_get_first_property(c, ICAL_COMPLETED_PROPERTY))
            return Completion::alreadyCompleted;
        const icaltimetype stamp = icaltime_from_timet_with_zone(static_cast<time_t>(now.unixSeconds()), 0,
                                                                 icaltimezone_get_utc_timezone());
        replaceProperty(c, ICAL_STATUS_PROPERTY, icalproperty_new_status(ICAL_STATUS_COMPLETED));
        replaceProperty(c, ICAL_COMPLETED_PROPERTY, icalproperty_new_completed(stamp));
        replaceProperty(c, ICAL_PERCENTCOMPLETE_PROPERTY, icalproperty_new_percentcomplete(100));
        replaceProperty(c, ICAL_LASTMODIFIED_PROPERTY, icalproperty_new_lastmodified(stamp));
        replaceProperty(c, ICAL_DTSTAMP_PROPERTY, icalproperty_new_dtstamp(stamp));
        return Completion::completed;
    }
    return Completion::notFound;
}

QByteArray ICalendarDocument::serialize() const
{
    QByteArray out;
    const auto append = [&out](icalcomponent* component) {
        char* text = icalcomponent_as_ical_string_r(component);
        if (text) {
            out.append(text);
            icalmemory_free_buffer(text);
        }
    };
    if (icalcomponent_isa(m_root) == ICAL_XROOT_COMPONENT) {
        for (icalcomponent* c = icalcomponent_get_first_component(m_root, ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(m_root, ICAL_VCALENDAR_COMPONENT))
            append(c);
    } else {
        append(m_root);
    }
    return out;
}
