#pragma once

#include "Date.hpp"
#include "shell/Tool.hpp"

#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <optional>

// What the closed notch shows beside the camera housing: at most one item, chosen by priority
// (a running timer, then a meeting or due reminder, then the battery, then the music playing),
// and the width of the wings that hold it. Pure functions of the activity state.
namespace NotchActivity {

enum class Kind { none, timer, activityText, battery, music };

// An upcoming meeting as the badge reads it.
struct Event {
    QString title;
    Date start;
    bool isAllDay = false;
};

// The due reminder as the badge reads it.
struct Reminder {
    QString title;
    std::optional<Date> due;
};

// Everything the choice depends on. `closed`: the panel's status is closed.
struct Inputs {
    bool closed = true;
    bool showNotchActivity = true;
    bool showMusicStatus = true;
    bool showMeetingStatus = true;
    bool timerRunning = false;
    bool calendarEnabled = true;
    std::optional<Event> upcomingEvent;
    bool remindersEnabled = true;
    std::optional<Reminder> dueReminder;
    std::optional<int> pluggedInPercent;
    std::optional<int> lowBatteryPercent;
    bool nowPlayingEnabled = true;
    bool trackPlaying = false;
    QString trackTitle;
    Date now;
};

// The meeting or reminder row: the tool a tap opens, its symbol, the time (or "All day") and
// the title.
struct ActivityText {
    Tool tool;
    QString symbol;
    QString text;
    QString title;
    friend bool operator==(const ActivityText&, const ActivityText&) = default;
};

struct Battery {
    int percent = 0;
    bool charging = false;
    friend bool operator==(const Battery&, const Battery&) = default;
};

struct Item {
    Kind kind = Kind::none;
    std::optional<ActivityText> text; // with activityText
    std::optional<Battery> battery;   // with battery
    friend bool operator==(const Item&, const Item&) = default;
};

// The item to show. Times are formatted in `locale`'s short time style, in `zone`; by default
// in the locale the launch made the default (the language of the texts), not the system's.
Item decide(const Inputs& inputs, const QLocale& locale = QLocale(),
            const QTimeZone& zone = localTimeZone());

// The width of one wing: 44 (34 compact) for a badge, 100 (80 compact) for a meeting or
// reminder text, 0 when nothing shows.
double wingWidth(Kind kind, bool compact);
// The wing of a badge (timer, music, battery) regardless of what shows.
double badgeWingWidth(bool compact);

// Where the meeting or reminder title stands in its row, from the row's left edge: in the right
// wing, within 8 points of its sides (centred there when it fits). Beside a camera housing that
// is all. Without one the middle of the closed panel is free, and a title too long for the wing
// reaches leftwards over it, its right edge kept, up to 8 points from the left wing; only what
// is longer still is cut.
struct TitleFrame {
    double x = 0;
    double width = 0;
    friend bool operator==(const TitleFrame&, const TitleFrame&) = default;
};
TitleFrame titleFrame(double textWidth, double wing, double notchWidth, bool housing);

// Help text and accessibility labels of the tappable items.
QString batteryHelp(const Battery& battery);       // "Plugged in: 5%" / "Low battery: 5%"
QString percentText(int percent);                  // "5%"
QString musicAccessibilityLabel(const QString& title); // "Playing: <title>"
QString activityAccessibilityLabel(const ActivityText& text); // "<text>: <title>"

// The battery glyph: the name of the level's standard colour ("green" charging, "orange" above
// 10 %, else "red") and the level bar's width in points (2.5 to 21).
QString batteryColorName(const Battery& battery);
double batteryLevelWidth(int percent);

// The name of the timer badge's standard colour: "orange" while focusing, "green" in a break.
QString timerColorName(bool focusPhase);

// How long the timer badge waits before it is drawn again, with `remaining` seconds left: until
// its countdown (whole seconds, rounded up) shows the next second, plus a moment so that it lands
// past the change. So the badge is drawn once a second, when its text changes, and never between.
inline constexpr double timerRedrawMargin = 0.005;
double timerRedrawDelay(double remaining);

// The height in points of equalizer bar `index` (0-3) at `t` seconds since the reference date:
// between 4 and 14.
double equalizerBarHeight(int index, double t);

} // namespace NotchActivity
