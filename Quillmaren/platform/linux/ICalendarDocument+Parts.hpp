#pragma once

#include "platform/linux/ICalendarTime.hpp"

#include <QByteArray>
#include <QString>

#include <libical/ical.h>

#include <optional>
#include <stop_token>
#include <unordered_set>
#include <vector>

// What the parts of ICalendarDocument share: reading components and properties with libical.
// Every function calls libical: hold ICalendarDocument::libraryLock().
namespace ICalendarParts {

// The text libical gives, as a string (empty for none).
QString text(const char* value);
// SUMMARY, LOCATION, NAME or COLOR of a component; nothing when it has no such property.
std::optional<QString> optionalText(icalcomponent* component, icalproperty_kind kind);
// The value of the first X- property of that name.
QString xProperty(icalcomponent* component, const char* name);
bool hasRecurrenceId(icalcomponent* component);
// Every EXDATE or RDATE value of a component (an RDATE period by its start).
std::vector<ICalendarTime::ZonedTime> timesOf(icalcomponent* component, icalproperty_kind kind);
// The VCALENDARs of a parsed text: the root itself, or those inside an XROOT.
std::vector<icalcomponent*> calendarsOf(icalcomponent* root);
// A component as iCalendar text.
QByteArray componentText(icalcomponent* component);

// Parses iCalendar text line by line, giving up (nothing) when `stop` is requested meanwhile.
// Nothing either for a text whose components nest deeper than any calendar does (some sixteen
// levels): libical walks components recursively, and a file nested hundreds of thousands deep
// would overflow the stack.
icalcomponent* parseText(const QByteArray& text, std::stop_token stop);

// The instances a series leaves out (EXDATE) or replaces (RECURRENCE-ID): a DATE value, and every
// value of an all-day series, names a day of the series' wall clock; a DATE-TIME value names a
// point in time.
struct Exclusions {
    std::unordered_set<qint64> seconds;
    std::unordered_set<qint64> days;

    void add(const ICalendarTime::ZonedTime& listed, bool allDaySeries, const QTimeZone& local);
    bool contains(const icaltimetype& wall, Date start, bool allDaySeries) const;
    bool empty() const { return seconds.empty() && days.empty(); }
};

} // namespace ICalendarParts
