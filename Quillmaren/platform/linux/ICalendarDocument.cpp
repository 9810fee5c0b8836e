#include "platform/linux/ICalendarDocument.hpp"

#include "platform/linux/ICalendarDocument+Parts.hpp"
#include "platform/linux/OccurrenceFetch.hpp"
#include "platform/linux/RuleInstances.hpp"

#include <QMutex>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

using namespace ICalendarTime;
using namespace ICalendarParts;

namespace {

// How long an event lasts, from its DTEND or DURATION relative to its start.
struct Shape {
    bool isAllDay = false;
    int days = 1;
    double seconds = 0;
};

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
        shape.days = 1;    // a DATE without an end lasts its day
        shape.seconds = 0; // a DATE-TIME without an end has no length
    }
    return shape;
}

Date endOf(const icaltimetype& startWall, Date start, bool isAllDay, int days, double seconds, const QTimeZone& local)
{
    if (isAllDay)
        return Date::fromDateTime(::startOfDay(QDate(startWall.year, startWall.month, startWall.day).addDays(days), local));
    return start + seconds;
}

bool overlaps(Date start, Date end, Date rangeStart, Date rangeEnd)
{
    if (start >= rangeEnd)
        return false;
    return end > rangeStart || (end == start && start >= rangeStart);
}

// The part of an occurrence identifier after the UID: its original start, whatever zone it is
// written in (a day for all-day occurrences).
QString occurrenceKey(const icaltimetype& wall, Date start)
{
    if (wall.is_date)
        return QDate(wall.year, wall.month, wall.day).toString(QStringLiteral("yyyyMMdd"));
    return QString::number(ICalendarTime::wholeSeconds(start));
}

// An occurrence read from `component`: its title, location and status (an override stands for
// the whole occurrence, so it inherits nothing from the master).
CalendarStoreEvent patternOf(icalcomponent* component)
{
    CalendarStoreEvent event;
    event.title = optionalText(component, ICAL_SUMMARY_PROPERTY);
    event.location = optionalText(component, ICAL_LOCATION_PROPERTY).value_or(QString());
    event.isCancelled = icalcomponent_get_status(component) == ICAL_STATUS_CANCELLED;
    return event;
}

} // namespace

// One event and its exceptions: the master (or a lone override) with its rules, and the
// overrides of single occurrences that share its UID. Everything a fetch needs is read once.
struct ICalendarDocument::Series {
    struct Rule {
        icalrecurrencetype recurrence; // without COUNT and UNTIL
        Until until;
        int count = 0;
        // Where COUNT ends it, once found.
        std::optional<icaltimetype> countEnd;
    };
    struct Extra {
        Date start;
        icaltimetype wall;
    };

    QString uid;
    icalcomponent* master = nullptr;
    std::vector<icalcomponent*> overrides;

    ZonedTime start;
    Date startInstant;
    bool isAllDay = false;
    int days = 0;       // all-day length in calendar days
    double seconds = 0; // timed length
    bool recurs = false;
    CalendarStoreEvent pattern;
    // A plain event (no rules, no overrides): only its colour is added per fetch.
    std::optional<CalendarStoreEvent> single;
    std::vector<Rule> rules;
    std::vector<Extra> extras; // RDATE, by start
    Exclusions excluded;       // EXDATE and the occurrences overrides replace
    std::vector<CalendarStoreEvent> moved; // the overrides, as events

    QString identifier(const icaltimetype& wall, Date start) const
    {
        return uid + QLatin1Char('/') + occurrenceKey(wall, start);
    }
    Date endAt(const icaltimetype& wall, Date start, const QTimeZone& local) const
    {
        return endOf(wall, start, isAllDay, days, seconds, local);
    }
};

namespace {

// The occurrences of one recurring series in a fetch's range: its start, its rules' instances and
// its RDATEs merged in time order, less the excluded and the replaced ones.
class SeriesExpansion final : public OccurrenceFetch::Expansion {
public:
    using Series = ICalendarDocument::Series;

    SeriesExpansion(Series& series, OccurrenceFetch& fetch, const std::optional<QColor>& color, const QTimeZone& local)
        : m_series(series), m_fetch(fetch), m_color(color), m_local(local)
    {
        m_startPending = true;
        m_extra = std::lower_bound(series.extras.begin(), series.extras.end(), fetch.start() - reach(),
                                   [](const Series::Extra& extra, Date at) { return extra.start < at; });
    }

    bool next(CalendarStoreEvent& occurrence) override
    {
        if (!m_rulesOpened)
            openRules();
        for (;;) {
            const Candidate* earliest = nullptr;
            int from = -1; // -2 the start, -1 an RDATE, otherwise a rule
            if (m_startPending) {
                m_startCandidate = {m_series.start.wall, m_series.startInstant};
                earliest = &m_startCandidate;
                from = -2;
            }
            if (m_extra != m_series.extras.end()) {
                m_extraCandidate = {m_extra->wall, m_extra->start};
                if (!earliest || m_extraCandidate.start < earliest->start) {
                    earliest = &m_extraCandidate;
                    from = -1;
                }
            }
            for (size_t i = 0; i < m_rules.size(); ++i) {
                const auto& head = m_rules[i].head;
                if (head && (!earliest || head->start < earliest->start)) {
                    earliest = &*head;
                    from = int(i);
                }
            }
            if (!earliest || earliest->start >= m_fetch.end())
                return false;
            const Candidate candidate = *earliest;
            if (from == -2)
                m_startPending = false;
            else if (from == -1)
                ++m_extra;
            else
                advance(m_rules[size_t(from)]);

            // The start, an RDATE and a rule may name the same instance.
            if (m_given && candidate.start == m_lastStart)
                continue;
            m_given = true;
            m_lastStart = candidate.start;
            const Date end = m_series.endAt(candidate.wall, candidate.start, m_local);
            if (!overlaps(candidate.start, end, m_fetch.start(), m_fetch.end())
                || m_series.excluded.contains(candidate.wall, candidate.start, m_series.isAllDay))
                continue;
            occurrence = m_series.pattern;
            occurrence.identifier = m_series.identifier(candidate.wall, candidate.start);
            occurrence.start = candidate.start;
            occurrence.end = end;
            occurrence.isAllDay = m_series.isAllDay;
            occurrence.calendarColor = m_color;
            return true;
        }
    }

    bool wasCut() const override { return m_cut; }

private:
    struct Candidate {
        icaltimetype wall = icaltime_null_time();
        Date start;
    };
    struct Stream {
        const Series::Rule* rule = nullptr;
        std::unique_ptr<RuleInstances> instances;
        std::optional<Candidate> head;
    };

    // How long before the range an occurrence may start and still reach into it.
    double reach() const { return m_series.isAllDay ? m_series.days * 86400.0 + 86400.0 : m_series.seconds + 3600.0; }

    void openRules()
    {
        m_rulesOpened = true;
        const Zone& zone = m_series.start.zone;
        const bool isDate = m_series.start.isDate();
        // All-day instances are days of the local calendar; timed ones readings of their zone.
        const Zone& readIn = isDate ? Zone{} : zone;
        icaltimetype from = wallAt(m_fetch.start() - reach(), readIn, m_local);
        icaltimetype to = wallAt(m_fetch.end() + 3600.0, readIn, m_local);
        from.is_date = to.is_date = isDate ? 1 : 0;
        for (Series::Rule& rule : m_series.rules) {
            icaltimetype last = rule.until.bound(zone, isDate, m_local);
            if (rule.count > 0) {
                if (!rule.countEnd) {
                    rule.countEnd = RuleInstances::lastOfCount(rule.recurrence, m_series.start.wall, rule.count,
                                                               budget());
                    if (!rule.countEnd) {
                        m_cut = !m_fetch.stopRequested();
                        continue;
                    }
                }
                if (compareWall(*rule.countEnd, last) < 0)
                    last = *rule.countEnd;
            }
            if (compareWall(last, to) < 0)
                to = last;
            Stream stream;
            stream.rule = &rule;
            stream.instances = std::make_unique<RuleInstances>(rule.recurrence, m_series.start.wall, from, to,
                                                               budget());
            advance(stream);
            m_rules.push_back(std::move(stream));
        }
    }

    void advance(Stream& stream)
    {
        stream.head.reset();
        const auto wall = stream.instances->next();
        if (!wall) {
            m_cut = m_cut || stream.instances->wasCut();
            return;
        }
        const Date start = instant(*wall, m_series.start.zone, m_local);
        // Instances come in time order: the first past UNTIL ends the rule.
        if (!stream.rule->until.admits(*wall, start))
            return;
        stream.head = Candidate{*wall, start};
    }

    Series& m_series;
    OccurrenceFetch& m_fetch;
    std::optional<QColor> m_color;
    QTimeZone m_local;
    bool m_rulesOpened = false;
    bool m_startPending = false;
    Candidate m_startCandidate;
    Candidate m_extraCandidate;
    std::vector<Series::Extra>::const_iterator m_extra;
    std::vector<Stream> m_rules;
    bool m_given = false;
    Date m_lastStart;
    bool m_cut = false;
};

} // namespace

QMutex& ICalendarDocument::libraryLock()
{
    static QMutex mutex;
    return mutex;
}

std::unique_ptr<ICalendarDocument> ICalendarDocument::parse(const QByteArray& text, const QTimeZone& localZone,
                                                            const QString& fallbackPrefix, std::stop_token stop)
{
    icalcomponent* root = parseText(text, stop);
    if (!root)
        return nullptr;
    const icalcomponent_kind kind = icalcomponent_isa(root);
    bool calendar = kind == ICAL_VCALENDAR_COMPONENT;
    if (kind == ICAL_XROOT_COMPONENT)
        calendar = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT) != nullptr;
    if (!calendar || stop.stop_requested()) {
        icalcomponent_free(root);
        return nullptr;
    }
    std::unique_ptr<ICalendarDocument> document(new ICalendarDocument);
    document->m_root = root;
    document->m_local = localZone;
    document->m_errors = icalcomponent_count_errors(root);
    if (!document->index(fallbackPrefix, stop))
        return nullptr;
    return document;
}

ICalendarDocument::~ICalendarDocument()
{
    if (m_root)
        icalcomponent_free(m_root);
}

bool ICalendarDocument::index(const QString& fallbackPrefix, const std::stop_token& stop)
{
    std::map<QString, Series*> byUid;
    std::vector<icalcomponent*> overrides;
    int position = 0;
    for (icalcomponent* calendar : calendarsOf(m_root)) {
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
            if (++position % 1024 == 0 && stop.stop_requested())
                return false;
            const icalcomponent_kind kind = icalcomponent_isa(c);
            if (kind == ICAL_VTODO_COMPONENT) {
                if (hasRecurrenceId(c))
                    m_todoOverrides.push_back(c);
                else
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
    for (size_t i = 0; i < m_series.size(); ++i) {
        if (i % 1024 == 0 && stop.stop_requested())
            return false;
        prepare(*m_series[i]);
    }
    return true;
}

void ICalendarDocument::prepare(Series& series) const
{
    ZonedTime start = timeOf(series.master, ICAL_DTSTART_PROPERTY);
    if (start.isNull() && hasRecurrenceId(series.master))
        start = timeOf(series.master, ICAL_RECURRENCEID_PROPERTY);
    series.start = start;
    if (start.isNull())
        return;
    series.startInstant = instant(start, m_local);
    const Shape shape = shapeOf(series.master, start, m_local);
    series.isAllDay = shape.isAllDay;
    series.days = shape.days;
    series.seconds = shape.seconds;
    series.pattern = patternOf(series.master);

    if (!hasRecurrenceId(series.master)) {
        for (icalproperty* p = icalcomponent_get_first_property(series.master, ICAL_RRULE_PROPERTY); p;
             p = icalcomponent_get_next_property(series.master, ICAL_RRULE_PROPERTY)) {
            const icalrecurrencetype recurrence = icalproperty_get_rrule(p);
            if (recurrence.freq == ICAL_NO_RECURRENCE)
                continue;
            Series::Rule rule;
            rule.recurrence = RuleInstances::unbounded(recurrence);
            rule.until = Until::of(recurrence.until, m_local);
            rule.count = recurrence.count;
            series.rules.push_back(rule);
        }
        for (ZonedTime extra : timesOf(series.master, ICAL_RDATE_PROPERTY)) {
            if (extra.isNull())
                continue;
            if (series.isAllDay)
                extra.wall.is_date = 1;
            series.extras.push_back({instant(extra, m_local), extra.wall});
        }
        std::stable_sort(series.extras.begin(), series.extras.end(),
                         [](const Series::Extra& a, const Series::Extra& b) { return a.start < b.start; });
        series.recurs = !series.rules.empty() || !series.extras.empty();
        for (const ZonedTime& listed : timesOf(series.master, ICAL_EXDATE_PROPERTY))
            series.excluded.add(listed, series.isAllDay, m_local);
    }

    // Overrides replace the occurrence they name, wherever they move it.
    for (icalcomponent* change : series.overrides) {
        const ZonedTime original = timeOf(change, ICAL_RECURRENCEID_PROPERTY);
        if (original.isNull())
            continue;
        series.excluded.add(original, series.isAllDay, m_local);
        ZonedTime moved = timeOf(change, ICAL_DTSTART_PROPERTY);
        if (moved.isNull())
            moved = original;
        const Date at = instant(moved, m_local);
        Date end;
        if (icalcomponent_get_first_property(change, ICAL_DTEND_PROPERTY)
            || icalcomponent_get_first_property(change, ICAL_DURATION_PROPERTY)) {
            const Shape own = shapeOf(change, moved, m_local);
            end = endOf(moved.wall, at, own.isAllDay, own.days, own.seconds, m_local);
        } else {
            end = endOf(moved.wall, at, moved.isDate(), series.days, series.seconds, m_local);
        }
        CalendarStoreEvent event = patternOf(change);
        event.identifier = series.identifier(original.wall, instant(original, m_local));
        event.start = at;
        event.end = end;
        event.isAllDay = moved.isDate();
        series.moved.push_back(std::move(event));
    }

    if (!series.recurs && series.overrides.empty()) {
        CalendarStoreEvent event = series.pattern;
        event.identifier = series.identifier(start.wall, series.startInstant);
        event.start = series.startInstant;
        event.end = series.endAt(start.wall, series.startInstant, m_local);
        event.isAllDay = series.isAllDay;
        series.single = std::move(event);
    }
}

void ICalendarDocument::collect(OccurrenceFetch& fetch, const std::optional<QColor>& color) const
{
    const Date rangeStart = fetch.start();
    const Date rangeEnd = fetch.end();
    for (size_t i = 0; i < m_series.size(); ++i) {
        if (i % 1024 == 0 && fetch.stopRequested())
            return;
        Series& series = *m_series[i];
        if (series.start.isNull())
            continue;
        if (series.single) {
            if (overlaps(series.single->start, series.single->end, rangeStart, rangeEnd)) {
                OccurrenceFetch::Series& added = fetch.add(this);
                added.events.append(*series.single);
                added.events.back().calendarColor = color;
            }
            continue;
        }
        QList<CalendarStoreEvent> fixed;
        for (const CalendarStoreEvent& moved : series.moved) {
            if (overlaps(moved.start, moved.end, rangeStart, rangeEnd)) {
                fixed.append(moved);
                fixed.back().calendarColor = color;
            }
        }
        std::unique_ptr<OccurrenceFetch::Expansion> expansion;
        if (series.recurs) {
            expansion = std::make_unique<SeriesExpansion>(series, fetch, color, m_local);
        } else {
            // A master without rules whose own occurrence may be replaced by an override.
            const Date end = series.endAt(series.start.wall, series.startInstant, m_local);
            if (overlaps(series.startInstant, end, rangeStart, rangeEnd)
                && !series.excluded.contains(series.start.wall, series.startInstant, series.isAllDay)) {
                CalendarStoreEvent event = series.pattern;
                event.identifier = series.identifier(series.start.wall, series.startInstant);
                event.start = series.startInstant;
                event.end = end;
                event.isAllDay = series.isAllDay;
                event.calendarColor = color;
                fixed.append(std::move(event));
            }
        }
        if (fixed.isEmpty() && !expansion)
            continue;
        OccurrenceFetch::Series& added = fetch.add(this);
        added.events = std::move(fixed);
        added.expansion = std::move(expansion);
    }
}

QByteArray ICalendarDocument::serialize() const
{
    QByteArray out;
    for (icalcomponent* calendar : calendarsOf(m_root))
        out.append(componentText(calendar));
    return out;
}
