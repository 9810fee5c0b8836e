#pragma once

#include <QDateTime>
#include <QHashFunctions>
#include <QTimeZone>

#include <compare>
#include <cstddef>
#include <functional>

// A point in time, kept as seconds (possibly fractional) since 2001-01-01 00:00:00 UTC.
// This is exactly the number the stored documents hold, so a date read from a file and
// written back is bit-for-bit the same value.
struct Date {
    double sinceReference = 0;

    // Seconds between the Unix epoch and 2001-01-01 00:00:00 UTC.
    static constexpr double unixOffset = 978307200.0;

    static Date fromUnixSeconds(double seconds) { return Date{seconds - unixOffset}; }
    static Date fromDateTime(const QDateTime& dateTime)
    {
        return fromUnixSeconds(static_cast<double>(dateTime.toMSecsSinceEpoch()) / 1000.0);
    }

    double unixSeconds() const { return sinceReference + unixOffset; }
    QDateTime toDateTime() const;

    Date adding(double seconds) const { return Date{sinceReference + seconds}; }
    double secondsSince(Date other) const { return sinceReference - other.sinceReference; }

    friend auto operator<=>(const Date&, const Date&) = default;
    friend bool operator==(const Date&, const Date&) = default;
};

inline Date operator+(Date date, double seconds) { return date.adding(seconds); }
inline Date operator-(Date date, double seconds) { return date.adding(-seconds); }
inline double operator-(Date a, Date b) { return a.secondsSince(b); }

inline size_t qHash(const Date& date, size_t seed = 0) noexcept { return qHash(date.sinceReference, seed); }

template <>
struct std::hash<Date> {
    size_t operator()(const Date& date) const noexcept { return std::hash<double>{}(date.sinceReference); }
};

// The zone the user's clock reads in: the system's time zone, or UTC when the system names a zone
// that does not exist (an unknown TZ), as the C library and so the rest of the desktop read it.
// A TZ the C library reads otherwise than the toolkit ("UTC-3", "GMT+3", "") is read as the C
// library reads it, where its offset holds all year.
QTimeZone localTimeZone();

// The first moment of `day` in `zone`. Where a clock change skips midnight that is the first moment
// that exists; where the clocks go back across midnight (01:00 back to 00:00) the day began at the
// first of its two midnights. Invalid when the day has no moment in the zone at all.
QDateTime startOfDay(QDate day, const QTimeZone& zone);
