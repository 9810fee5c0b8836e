#include "platform/linux/ICalendarDocument.hpp"

#include "platform/linux/ICalendarDocument+Parts.hpp"
#include "platform/linux/RuleInstances.hpp"

#include <QSet>
#include <QUuid>

#include <algorithm>

using namespace ICalendarTime;
using namespace ICalendarParts;

namespace {

// How long looking for the next instance of a repeating todo may take, in periods of its rule.
constexpr qint64 nextInstanceWork = 1000000;

// Done or called off: nothing is left to do.
bool isDone(icalcomponent* todo)
{
    const icalproperty_status status = icalcomponent_get_status(todo);
    return status == ICAL_STATUS_COMPLETED || status == ICAL_STATUS_CANCELLED
           || icalcomponent_get_first_property(todo, ICAL_COMPLETED_PROPERTY);
}

bool repeats(icalcomponent* todo)
{
    return icalcomponent_get_first_property(todo, ICAL_RRULE_PROPERTY)
           || icalcomponent_get_first_property(todo, ICAL_RDATE_PROPERTY);
}

void removeAll(icalcomponent* component, icalproperty_kind kind)
{
    while (icalproperty* old = icalcomponent_get_first_property(component, kind)) {
        icalcomponent_remove_property(component, old);
        icalproperty_free(old);
    }
}

void replaceProperty(icalcomponent* component, icalproperty_kind kind, icalproperty* replacement)
{
    removeAll(component, kind);
    icalcomponent_add_property(component, replacement);
}

void stampChange(icalcomponent* todo, const icaltimetype& stamp)
{
    replaceProperty(todo, ICAL_LASTMODIFIED_PROPERTY, icalproperty_new_lastmodified(stamp));
    replaceProperty(todo, ICAL_DTSTAMP_PROPERTY, icalproperty_new_dtstamp(stamp));
}

void markCompleted(icalcomponent* todo, const icaltimetype& stamp)
{
    replaceProperty(todo, ICAL_STATUS_PROPERTY, icalproperty_new_status(ICAL_STATUS_COMPLETED));
    replaceProperty(todo, ICAL_COMPLETED_PROPERTY, icalproperty_new_completed(stamp));
    replaceProperty(todo, ICAL_PERCENTCOMPLETE_PROPERTY, icalproperty_new_percentcomplete(100));
    stampChange(todo, stamp);
}

// The property a repeating todo's instances are counted from: DTSTART, else DUE.
icalproperty* anchorOf(icalcomponent* todo)
{
    if (icalproperty* start = icalcomponent_get_first_property(todo, ICAL_DTSTART_PROPERTY))
        return start;
    return icalcomponent_get_first_property(todo, ICAL_DUE_PROPERTY);
}

ZonedTime valueOf(icalproperty* property)
{
    switch (icalproperty_isa(property)) {
    case ICAL_DTSTART_PROPERTY:
        return zoned(property, icalproperty_get_dtstart(property));
    case ICAL_DUE_PROPERTY:
        return zoned(property, icalproperty_get_due(property));
    default:
        return {};
    }
}

// Gives `property` the wall reading `wall`, written as `form` says: a date, UTC (without a
// TZID), or a reading of the zone its TZID names (the parameter stays).
void setValue(icalproperty* property, icaltimetype wall, const ZonedTime& form)
{
    wall.is_date = form.isDate() ? 1 : 0;
    const bool utc = form.zone.kind == Zone::utc && !form.isDate();
    wall.zone = utc ? icaltimezone_get_utc_timezone() : nullptr;
    if (utc)
        icalproperty_remove_parameter_by_kind(property, ICAL_TZID_PARAMETER);
    if (icalproperty_isa(property) == ICAL_DTSTART_PROPERTY)
        icalproperty_set_dtstart(property, wall);
    else
        icalproperty_set_due(property, wall);
}

// The point `at` as a value written like `form`: a date, or a reading of its zone. A reading the
// clocks show twice stands for its first pass, so a point in the second pass has no reading of its
// own there and is written in UTC.
ZonedTime readingOf(Date at, const ZonedTime& form, const QTimeZone& local)
{
    ZonedTime reading = form;
    reading.wall = wallAt(at, form.isDate() ? Zone{} : form.zone, local);
    reading.wall.is_date = form.wall.is_date;
    if (!form.isDate() && at - instant(reading.wall, form.zone, local) >= 1.0) {
        reading.zone = Zone{};
        reading.zone.kind = Zone::utc;
        reading.wall = wallAt(at, reading.zone, local);
    }
    return reading;
}

// The next occurrence of a repeating todo after its current one.
struct NextInstance {
    ZonedTime time;        // written as the anchor is, or in UTC (see `readingOf`)
    int count = 0;         // the rule's new COUNT, when it has one
    bool dropRule = false; // no rule instance is left: the next comes from an RDATE
};

std::optional<NextInstance> nextInstance(icalcomponent* todo, const QTimeZone& local)
{
    icalproperty* anchorProperty = anchorOf(todo);
    if (!anchorProperty)
        return std::nullopt;
    const ZonedTime anchor = valueOf(anchorProperty);
    if (anchor.isNull())
        return std::nullopt;
    const bool isDate = anchor.isDate();
    const Date anchorAt = instant(anchor, local);
    Exclusions excluded;
    for (const ZonedTime& listed : timesOf(todo, ICAL_EXDATE_PROPERTY))
        excluded.add(listed, isDate, local);

    icalproperty* ruleProperty = icalcomponent_get_first_property(todo, ICAL_RRULE_PROPERTY);
    if (ruleProperty) {
        const icalrecurrencetype rule = icalproperty_get_rrule(ruleProperty);
        if (rule.freq != ICAL_NO_RECURRENCE) {
            const Until until = Until::of(rule.until, local);
            RuleInstances::Budget budget;
            budget.periods = nextInstanceWork;
            const icaltimetype from = wallFromSeconds(wallSeconds(anchor.wall) + (isDate ? 86400 : 1), isDate);
            RuleInstances instances(rule, anchor.wall, from, until.bound(anchor.zone, isDate, local), budget);
            int index = 1; // the anchor is the first instance
            while (const auto wall = instances.next()) {
                ++index;
                if (rule.count > 0 && index > rule.count)
                    break;
                const Date at = instant(*wall, anchor.zone, local);
                if (!until.admits(*wall, at))
                    break;
                if (excluded.contains(*wall, at, isDate))
                    continue;
                ZonedTime time{*wall, anchor.zone};
                time.wall.is_date = anchor.wall.is_date;
                return NextInstance{time, rule.count > 0 ? rule.count - (index - 1) : 0, false};
            }
        }
    }
    // Added instances once the rule has none left.
    std::optional<Date> best;
    ZonedTime bestTime;
    for (const ZonedTime& extra : timesOf(todo, ICAL_RDATE_PROPERTY)) {
        if (extra.isNull())
            continue;
        const Date at = instant(extra, local);
        if (at <= anchorAt || excluded.contains(extra.wall, at, isDate) || (best && *best <= at))
            continue;
        best = at;
        bestTime = isDate ? ZonedTime{extra.wall, anchor.zone} : readingOf(at, anchor, local);
        bestTime.wall.is_date = isDate ? 1 : 0;
    }
    if (!best)
        return std::nullopt;
    return NextInstance{bestTime, 0, ruleProperty != nullptr};
}

// Moves a repeating todo on to its next instance: DTSTART (or DUE) there, the other one as far
// from it as before; open again.
void moveTo(icalcomponent* todo, const NextInstance& next, const icaltimetype& stamp, const QTimeZone& local)
{
    icalproperty* anchorProperty = anchorOf(todo);
    const ZonedTime anchor = valueOf(anchorProperty);
    const Date oldAt = instant(anchor, local);
    const Date newAt = instant(next.time, local);
    icalproperty* other = icalproperty_isa(anchorProperty) == ICAL_DTSTART_PROPERTY
                              ? icalcomponent_get_first_property(todo, ICAL_DUE_PROPERTY)
                              : nullptr;
    if (other) {
        const ZonedTime value = valueOf(other);
        if (!value.isNull()) {
            if (value.isDate() && anchor.isDate()) {
                const QDate date = next.time.date().addDays(anchor.date().daysTo(value.date()));
                icaltimetype wall = icaltime_null_time();
                wall.year = date.year();
                wall.month = date.month();
                wall.day = date.day();
                setValue(other, wall, value);
            } else {
                const ZonedTime moved = readingOf(newAt + (instant(value, local) - oldAt), value, local);
                setValue(other, moved.wall, moved);
            }
        }
    }
    setValue(anchorProperty, next.time.wall, next.time);

    if (next.dropRule) {
        removeAll(todo, ICAL_RRULE_PROPERTY);
    } else if (next.count > 0) {
        if (icalproperty* ruleProperty = icalcomponent_get_first_property(todo, ICAL_RRULE_PROPERTY)) {
            icalrecurrencetype rule = icalproperty_get_rrule(ruleProperty);
            rule.count = next.count;
            icalproperty_set_rrule(ruleProperty, rule);
        }
    }
    removeAll(todo, ICAL_COMPLETED_PROPERTY);
    removeAll(todo, ICAL_PERCENTCOMPLETE_PROPERTY);
    if (icalcomponent_get_first_property(todo, ICAL_STATUS_PROPERTY))
        replaceProperty(todo, ICAL_STATUS_PROPERTY, icalproperty_new_status(ICAL_STATUS_NEEDSACTION));
    stampChange(todo, stamp);
}

// The VTIMEZONEs of `calendar` that the times of `component` name.
QByteArray zonesNamedBy(icalcomponent* component, icalcomponent* calendar)
{
    QSet<QByteArray> named;
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_ANY_PROPERTY)) {
        if (icalparameter* tzid = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER))
            named.insert(QByteArray(icalparameter_get_tzid(tzid)));
    }
    QByteArray out;
    for (const QByteArray& tzid : std::as_const(named)) {
        if (icaltimezone* zone = calendar ? icalcomponent_get_timezone(calendar, tzid.constData()) : nullptr) {
            if (icalcomponent* definition = icaltimezone_get_component(zone))
                out.append(componentText(definition));
        }
    }
    return out;
}

// The override among `overrides` of the occurrence that `series` is at now (its DTSTART, or else
// its DUE), or nothing.
icalcomponent* overrideOfCurrent(icalcomponent* series, const std::vector<icalcomponent*>& overrides,
                                 const QTimeZone& local)
{
    icalproperty* anchorProperty = anchorOf(series);
    const ZonedTime anchor = anchorProperty ? valueOf(anchorProperty) : ZonedTime{};
    if (anchor.isNull())
        return nullptr;
    const Date at = instant(anchor, local);
    for (icalcomponent* o : overrides) {
        const ZonedTime named = timeOf(o, ICAL_RECURRENCEID_PROPERTY);
        if (named.isNull())
            continue;
        Exclusions one;
        one.add(named, anchor.isDate(), local);
        if (one.contains(anchor.wall, at, anchor.isDate()))
            return o;
    }
    return nullptr;
}

// The open occurrence of a repeating todo: moves `series` past the occurrences that an override
// marks done (those overrides go to `skipped`, in the series' order) and gives the override of
// the one it stops at (nullptr for none). False when no occurrence is left open.
bool moveToOpenOccurrence(icalcomponent* series, const std::vector<icalcomponent*>& overrides,
                          const icaltimetype& stamp, const QTimeZone& local, std::vector<icalcomponent*>& skipped,
                          icalcomponent*& current)
{
    // Every step passes one override, so this ends.
    for (;;) {
        current = overrideOfCurrent(series, overrides, local);
        if (!current || !isDone(current))
            return true;
        if (std::find(skipped.begin(), skipped.end(), current) != skipped.end())
            return false;
        skipped.push_back(current);
        const std::optional<NextInstance> next = nextInstance(series, local);
        if (!next)
            return false;
        moveTo(series, *next, stamp, local);
    }
}

// A todo of its own with a new UID and no recurrence, made from `occurrence`.
ICalendarDocument::Record recordOf(icalcomponent* occurrence, icalcomponent* calendar, bool complete,
                                   const icaltimetype& stamp)
{
    icalcomponent* copy = icalcomponent_new_clone(occurrence);
    for (icalproperty_kind kind : {ICAL_RRULE_PROPERTY, ICAL_RDATE_PROPERTY, ICAL_EXDATE_PROPERTY,
                                   ICAL_EXRULE_PROPERTY, ICAL_RECURRENCEID_PROPERTY})
        removeAll(copy, kind);
    ICalendarDocument::Record record;
    record.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    icalcomponent_set_uid(copy, record.uid.toUtf8().constData());
    if (complete)
        markCompleted(copy, stamp);
    record.text = componentText(copy);
    record.timezones = zonesNamedBy(copy, calendar);
    icalcomponent_free(copy);
    return record;
}

} // namespace

std::vector<icalcomponent*> ICalendarDocument::overridesOf(const QByteArray& uid) const
{
    std::vector<icalcomponent*> overrides;
    for (icalcomponent* o : m_todoOverrides) {
        if (uid == QByteArray(icalcomponent_get_uid(o)))
            overrides.push_back(o);
    }
    return overrides;
}

QList<ICalendarDocument::Todo> ICalendarDocument::openTodos() const
{
    QList<Todo> todos;
    for (icalcomponent* c : m_todos) {
        if (isDone(c))
            continue;
        Todo todo;
        todo.uid = text(icalcomponent_get_uid(c));
        const std::vector<icalcomponent*> overrides =
            todo.uid.isEmpty() || !repeats(c) ? std::vector<icalcomponent*>{} : overridesOf(todo.uid.toUtf8());
        const auto readFrom = [&](icalcomponent* occurrence) {
            if (!todo.title)
                todo.title = optionalText(occurrence, ICAL_SUMMARY_PROPERTY);
            if (!todo.due) {
                if (const ZonedTime due = timeOf(occurrence, ICAL_DUE_PROPERTY); !due.isNull())
                    todo.due = instant(due, m_local);
            }
        };
        if (overrides.empty()) {
            readFrom(c);
        } else {
            // Worked out on a copy, so reading changes nothing; the copy sits in the todo's
            // calendar meanwhile, where the zones its times name are defined.
            icalcomponent* moved = icalcomponent_new_clone(c);
            icalcomponent* calendar = icalcomponent_get_parent(c);
            if (calendar)
                icalcomponent_add_component(calendar, moved);
            std::vector<icalcomponent*> skipped;
            icalcomponent* current = nullptr;
            const bool open =
                moveToOpenOccurrence(moved, overrides, icaltime_null_time(), m_local, skipped, current);
            if (open && current)
                readFrom(current);
            if (open)
                readFrom(moved);
            if (calendar)
                icalcomponent_remove_component(calendar, moved);
            icalcomponent_free(moved);
            if (!open)
                continue;
        }
        todos.append(std::move(todo));
    }
    return todos;
}

ICalendarDocument::TodoChange ICalendarDocument::completeTodo(const QString& uid, Date now)
{
    TodoChange change;
    const QByteArray wanted = uid.toUtf8();
    icalcomponent* todo = nullptr;
    for (icalcomponent* c : m_todos) {
        if (wanted == QByteArray(icalcomponent_get_uid(c))) {
            todo = c;
            break;
        }
    }
    if (!todo)
        return change;
    change.title = optionalText(todo, ICAL_SUMMARY_PROPERTY);
    if (isDone(todo)) {
        change.result = Completion::alreadyCompleted;
        return change;
    }
    const std::vector<icalcomponent*> overrides = repeats(todo) ? overridesOf(wanted) : std::vector<icalcomponent*>{};
    change.overrideCount = int(overrides.size());
    if (icalcomponent_count_errors(todo) > 0
        || std::any_of(overrides.begin(), overrides.end(),
                       [](icalcomponent* o) { return icalcomponent_count_errors(o) > 0; })) {
        change.result = Completion::unreadable;
        return change;
    }
    const icaltimetype stamp = icaltime_from_timet_with_zone(static_cast<time_t>(now.unixSeconds()), 0,
                                                             icaltimezone_get_utc_timezone());
    icalcomponent* calendar = icalcomponent_get_parent(todo);
    std::vector<icalcomponent*> skipped;
    icalcomponent* current = nullptr;
    if (!overrides.empty() && !moveToOpenOccurrence(todo, overrides, stamp, m_local, skipped, current)) {
        // Every occurrence left is done already (as the list reads it, the todo is not open).
        change.result = Completion::alreadyCompleted;
        return change;
    }
    if (current)
        change.title = optionalText(current, ICAL_SUMMARY_PROPERTY).value_or(change.title.value_or(QString()));
    const auto positionOf = [&overrides](icalcomponent* o) {
        return int(std::find(overrides.begin(), overrides.end(), o) - overrides.begin());
    };
    // The overrides passed leave the series as records of their own.
    for (icalcomponent* o : skipped) {
        change.records.append(recordOf(o, calendar, false, stamp));
        change.overrides.append(OverrideChange{positionOf(o), {}});
    }
    const std::optional<NextInstance> next = repeats(todo) ? nextInstance(todo, m_local) : std::nullopt;
    if (next) {
        change.records.append(recordOf(current ? current : todo, calendar, true, stamp));
        if (current)
            change.overrides.append(OverrideChange{positionOf(current), {}});
        moveTo(todo, *next, stamp, m_local);
    } else {
        if (current) {
            markCompleted(current, stamp);
            change.overrides.append(OverrideChange{positionOf(current), componentText(current)});
        }
        markCompleted(todo, stamp);
    }
    change.todo = componentText(todo);
    change.result = Completion::completed;
    return change;
}
