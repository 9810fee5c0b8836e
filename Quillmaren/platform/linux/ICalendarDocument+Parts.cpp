#include "platform/linux/ICalendarDocument+Parts.hpp"

#include "platform/linux/ICalendarText.hpp"

#include "Utf8.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ICalendarParts {

namespace {

// How deep components may nest. Calendars nest three or four deep (VCALENDAR > VEVENT > VALARM,
// VTIMEZONE > STANDARD); libical counts, copies, writes and frees components recursively, so a
// text nested many thousands deep would overflow the stack of the thread that reads it.
constexpr int depthLimit = 16;

// Whether the components of `text` nest at most `limit` deep, its lines read as libical's parser
// reads them: a line starting with a space or a tab continues the one before it, and a line whose
// name (what comes before its first ';' or ':', in any case) is BEGIN opens a component, END
// closes one.
bool nestsWithin(QByteArrayView text, int limit)
{
    // Enough of a line's start to tell BEGIN and END from other names.
    constexpr int headSize = 6;
    char head[headSize];
    int headLength = -1; // no line yet
    int depth = 0;
    const auto lineEnds = [&] {
        if (headLength < 0)
            return true;
        const char* const delimiter =
            std::find_if(head, head + headLength, [](char c) { return c == ';' || c == ':'; });
        if (delimiter == head + headLength)
            return true;
        const qsizetype nameLength = delimiter - head;
        if (qstrnicmp(head, nameLength, "BEGIN", 5) == 0)
            return ++depth <= limit;
        if (qstrnicmp(head, nameLength, "END", 3) == 0)
            depth = std::max(0, depth - 1);
        return true;
    };
    const char* position = text.constData();
    const char* const end = position + text.size();
    while (position < end) {
        const char* newline = static_cast<const char*>(std::memchr(position, '\n', size_t(end - position)));
        const char* lineEnd = newline ? newline : end;
        const char* const next = newline ? newline + 1 : end;
        if (lineEnd > position && lineEnd[-1] == '\r')
            --lineEnd;
        const bool continues = headLength >= 0 && (*position == ' ' || *position == '\t');
        if (continues) {
            ++position;
        } else {
            if (!lineEnds())
                return false;
            headLength = 0;
        }
        const int taken = int(std::min<qsizetype>(headSize - headLength, lineEnd - position));
        if (taken > 0) {
            std::memcpy(head + headLength, position, size_t(taken));
            headLength += taken;
        }
        position = next;
    }
    return lineEnds();
}

// Hands libical's parser the text one line at a time, and nothing more once a stop is requested.
struct LineSource {
    const char* position;
    const char* end;
    std::stop_token stop;
    int lines = 0;
    bool stopped = false;
};

// libical asks for at most `size - 1` bytes and reads on until a line ends, as with fgets.
char* nextLine(char* out, size_t size, void* data)
{
    auto* source = static_cast<LineSource*>(data);
    if (source->position >= source->end || size < 2)
        return nullptr;
    if (++source->lines % 1024 == 0 && source->stop.stop_requested()) {
        source->stopped = true;
        source->position = source->end;
        return nullptr;
    }
    const size_t available = size_t(source->end - source->position);
    size_t length = std::min(available, size - 1);
    if (const void* newline = std::memchr(source->position, '\n', length))
        length = size_t(static_cast<const char*>(newline) - source->position) + 1;
    std::memcpy(out, source->position, length);
    out[length] = '\0';
    source->position += length;
    return out;
}

} // namespace

QString text(const char* value)
{
    return value ? Utf8::text(value) : QString();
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

std::vector<ICalendarTime::ZonedTime> timesOf(icalcomponent* component, icalproperty_kind kind)
{
    std::vector<ICalendarTime::ZonedTime> times;
    for (icalproperty* p = icalcomponent_get_first_property(component, kind); p;
         p = icalcomponent_get_next_property(component, kind)) {
        if (kind == ICAL_EXDATE_PROPERTY) {
            times.push_back(ICalendarTime::zoned(p, icalproperty_get_exdate(p)));
        } else {
            const icaldatetimeperiodtype value = icalproperty_get_rdate(p);
            const icaltimetype time = icaltime_is_null_time(value.time) ? value.period.start : value.time;
            times.push_back(ICalendarTime::zoned(p, time));
        }
    }
    return times;
}

std::vector<icalcomponent*> calendarsOf(icalcomponent* root)
{
    std::vector<icalcomponent*> calendars;
    if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT) {
        calendars.push_back(root);
    } else {
        for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT))
            calendars.push_back(c);
    }
    return calendars;
}

QByteArray componentText(icalcomponent* component)
{
    QByteArray out;
    if (char* text = icalcomponent_as_ical_string_r(component)) {
        out = text;
        icalmemory_free_buffer(text);
    }
    return out;
}

icalcomponent* parseText(const QByteArray& text, std::stop_token stop)
{
    // Many Windows programs start their UTF-8 files with a byte order mark, which libical would
    // read as part of the first line's name.
    const qsizetype start = ICalendarText::byteOrderMarkLength(text);
    if (!nestsWithin(QByteArrayView(text).sliced(start), depthLimit))
        return nullptr;
    icalparser* parser = icalparser_new();
    if (!parser)
        return nullptr;
    LineSource source{text.constData() + start, text.constData() + text.size(), std::move(stop)};
    icalparser_set_gen_data(parser, &source);
    icalcomponent* root = icalparser_parse(parser, nextLine);
    icalparser_free(parser);
    if (root && source.stopped) {
        icalcomponent_free(root);
        return nullptr;
    }
    return root;
}

void Exclusions::add(const ICalendarTime::ZonedTime& listed, bool allDaySeries, const QTimeZone& local)
{
    if (listed.isNull())
        return;
    if (listed.isDate() || allDaySeries)
        days.insert(ICalendarTime::wallDay(listed.wall));
    else
        seconds.insert(ICalendarTime::wholeSeconds(ICalendarTime::instant(listed, local)));
}

bool Exclusions::contains(const icaltimetype& wall, Date start, bool allDaySeries) const
{
    if (empty())
        return false;
    if (days.count(ICalendarTime::wallDay(wall)))
        return true;
    return !allDaySeries && seconds.count(ICalendarTime::wholeSeconds(start));
}

} // namespace ICalendarParts
