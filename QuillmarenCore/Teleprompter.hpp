#pragma once

#include "Date.hpp"
#include "JSONCoding.hpp"

// The teleprompter's arithmetic: its stored reading settings, its scroll clock and the geometry
// of the reading area. Lengths are points; speeds are points of rendered text per second.
namespace Teleprompter {

inline constexpr double defaultSpeed = 40;
inline constexpr double defaultFontSize = 24;
// The text sizes the size slider offers.
inline constexpr double minimumFontSize = 16;
inline constexpr double maximumFontSize = 48;
// Space kept free for the control columns on each side of the reading text.
inline constexpr double sideWidth = 150;
inline constexpr double minimumColumnWidth = 200;
// The reading text's padding above its first line.
inline constexpr double topPadding = 16;
// Reading stops when the end of the text has risen to this fraction of the area's height.
inline constexpr double stopFraction = 0.25;
// The largest speed the readout shows; larger stored speeds read as this.
inline constexpr long long readoutLimit = 9999;

// The speed at which the text actually moves: a stored speed that is negative, not a number or
// infinite moves nothing. Other speeds are taken as they stand, however large.
double scrollSpeed(double speed);

// The speed as the page shows it: the scroll speed rounded to a whole number, halves away from
// zero, and at most `readoutLimit`.
long long speedReadout(double speed);

// The offset at which reading stops: max(content − 0.25 × viewport, 0). While either height is
// still unmeasured (0), or the text is shorter than a quarter of the area, it is 0.
double scrollLimit(double contentHeight, double viewportHeight);

// The offset drawn for a frame: the clock's offset, but never past the limit.
double shownOffset(double offset, double limit);

// The width of the reading text in an area `areaWidth` wide: what the two control columns leave,
// but never less than 200 (the columns then overlap it).
double textColumnWidth(double areaWidth);

// Offset + delta, kept within 0 and `limit` (a result that is not a number counts as 0).
double jumped(double offset, double delta, double limit);

// A text size within the slider's range, 16 to 48; one that is not a number is the default 24.
double boundedFontSize(double size);

// The scroll position as a function of time: an offset reached at a start date, and whether it
// moves on from there. Nothing advances frame by frame; every reading computes from these.
struct Clock {
    double startOffset = 0;
    Date startDate;
    bool isRunning = false;

    // The offset at `date`: `startOffset` while stopped; while running, `startOffset` plus the
    // seconds since `startDate` at `speed` (the current speed counts for the whole interval).
    double offset(Date date, double speed) const;
    // Starts moving from the current offset at `date`; nothing while already running.
    void play(Date date);
    // Stops at the offset reached at `date`; nothing while already stopped.
    void pause(Date date, double speed);
    // Moves the offset by `delta` within 0 ... `limit` and counts on from `now`; the running
    // state stays as it was.
    void jump(double delta, double limit, Date now, double speed);
};

} // namespace Teleprompter

// The reading settings, stored as one JSON object {"speed", "fontSize", "isMirrored"}. Reading
// needs all three members (any order; other members are ignored); values are not range-checked.
struct TeleprompterSettings {
    double speed = Teleprompter::defaultSpeed;
    double fontSize = Teleprompter::defaultFontSize;
    bool isMirrored = false;

    JSONCoding::Json toJson() const;
    static TeleprompterSettings fromJson(const JSONCoding::Json& json);

    friend bool operator==(const TeleprompterSettings&, const TeleprompterSettings&) = default;
};
