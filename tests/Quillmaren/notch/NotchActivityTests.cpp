#include "notch/NotchActivity.hpp"
#include "notch/NotchShape.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace NotchActivity;

namespace {

const Date activityNow{700000000.0};

Event meetingIn(double seconds, bool allDay = false)
{
    return Event{QStringLiteral("Design review"), activityNow + seconds, allDay};
}

Inputs base()
{
    Inputs in;
    in.now = activityNow;
    return in;
}

struct PriorityCase {
    const char* name;
    Inputs inputs;
    Kind kind;
    double wing;
    double compactWing;
};

std::vector<PriorityCase> priorityCases()
{
    std::vector<PriorityCase> cases;
    auto add = [&](const char* name, auto change, Kind kind, double wing, double compactWing) {
        Inputs in = base();
        change(in);
        cases.push_back({name, in, kind, wing, compactWing});
    };
    add("nothing", [](Inputs&) {}, Kind::none, 0, 0);
    add("timer and meeting: only the timer", [](Inputs& in) {
        in.timerRunning = true;
        in.upcomingEvent = meetingIn(600);
    }, Kind::timer, 44, 34);
    add("meeting and low battery: the meeting", [](Inputs& in) {
        in.upcomingEvent = meetingIn(600);
        in.lowBatteryPercent = 12;
    }, Kind::activityText, 100, 80);
    add("paused timer leaves the meeting", [](Inputs& in) {
        in.timerRunning = false;
        in.upcomingEvent = meetingIn(600);
    }, Kind::activityText, 100, 80);
    add("due reminder", [](Inputs& in) { in.dueReminder = Reminder{QStringLiteral("Call"), activityNow + 300}; },
        Kind::activityText, 100, 80);
    add("reminder without a due date gives no text", [](Inputs& in) {
        in.dueReminder = Reminder{QStringLiteral("Call"), std::nullopt};
    }, Kind::none, 0, 0);
    add("meeting already started falls through to the battery", [](Inputs& in) {
        in.upcomingEvent = meetingIn(0);
        in.lowBatteryPercent = 8;
    }, Kind::battery, 44, 34);
    add("plugged in and low: the battery", [](Inputs& in) {
        in.pluggedInPercent = 15;
        in.lowBatteryPercent = 15;
    }, Kind::battery, 44, 34);
    add("battery beats music", [](Inputs& in) {
        in.lowBatteryPercent = 20;
        in.trackPlaying = true;
    }, Kind::battery, 44, 34);
    add("music playing", [](Inputs& in) { in.trackPlaying = true; }, Kind::music, 44, 34);
    add("music badge switched off", [](Inputs& in) {
        in.trackPlaying = true;
        in.showMusicStatus = false;
    }, Kind::none, 0, 0);
    add("now playing tool disabled", [](Inputs& in) {
        in.trackPlaying = true;
        in.nowPlayingEnabled = false;
    }, Kind::none, 0, 0);
    add("activity switched off", [](Inputs& in) {
        in.showNotchActivity = false;
        in.timerRunning = true;
        in.upcomingEvent = meetingIn(60);
        in.lowBatteryPercent = 3;
        in.trackPlaying = true;
    }, Kind::none, 0, 0);
    add("nothing beside an open panel", [](Inputs& in) {
        in.closed = false;
        in.timerRunning = true;
    }, Kind::none, 0, 0);
    return cases;
}

} // namespace

TEST(NotchActivity, PriorityAndWingWidths)
{
    for (const auto& c : priorityCases()) {
        SCOPED_TRACE(c.name);
        const Item item = decide(c.inputs);
        EXPECT_EQ(item.kind, c.kind);
        EXPECT_EQ(wingWidth(item.kind, false), c.wing);
        EXPECT_EQ(wingWidth(item.kind, true), c.compactWing);
        // The closed body grows by both wings.
        const QSizeF body = NotchShape::bodySize(NotchShape::Status::closed, {200, 32}, {}, c.wing);
        EXPECT_EQ(body.width(), 196 + 2 * c.wing);
    }
}

TEST(NotchActivity, TheTitleTakesTheFreeMiddleOnlyWithoutACameraHousing)
{
    const struct {
        const char* name;
        double text, wing, notch;
        bool housing;
        TitleFrame frame;
    } cases[] = {
        // A 180-point notch: the middle is 176 wide, the right wing starts at 276.
        {"fits the wing", 60, 100, 180, false, {284, 84}},
        {"fits exactly", 84, 100, 180, false, {284, 84}},
        {"longer, no housing: reaches left", 150, 100, 180, false, {218, 150}},
        {"longer than all the room: cut at the left wing", 400, 100, 180, false, {108, 260}},
        {"longer, beside a housing: cut in the wing", 150, 100, 180, true, {284, 84}},
        {"compact", 150, 80, 180, false, {178, 150}},
        {"no middle at all", 150, 100, 0, false, {108, 84}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(titleFrame(c.text, c.wing, c.notch, c.housing), c.frame);
    }
}

TEST(NotchActivity, MeetingRowBeatsReminderAndNamesItsTool)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QTimeZone utc = QTimeZone::utc();
    Inputs in = base();
    // 700000000 s after 2001-01-01 is 2023-03-08 20:26:40 UTC; the meeting starts 10 minutes on.
    in.upcomingEvent = meetingIn(600);
    in.dueReminder = Reminder{QStringLiteral("Call"), activityNow + 300};
    Item item = decide(in, english, utc);
    ASSERT_TRUE(item.text);
    EXPECT_EQ(item.text->tool, Tool(Tool::calendar));
    EXPECT_EQ(item.text->symbol, QStringLiteral("calendar"));
    EXPECT_EQ(item.text->title, QStringLiteral("Design review"));
    EXPECT_TRUE(item.text->text.startsWith(QStringLiteral("8:36")));
    EXPECT_EQ(activityAccessibilityLabel(*item.text), item.text->text + ": Design review");

    in.upcomingEvent = meetingIn(600, true);
    EXPECT_EQ(decide(in, english, utc).text->text, QStringLiteral("All day"));

    // Without the meeting badge, or with the calendar off, the reminder shows with its bell.
    for (auto change : {+[](Inputs& i) { i.showMeetingStatus = false; }, +[](Inputs& i) { i.calendarEnabled = false; }}) {
        Inputs other = in;
        change(other);
        item = decide(other, english, utc);
        ASSERT_TRUE(item.text);
        EXPECT_EQ(item.text->tool, Tool(Tool::reminders));
        EXPECT_EQ(item.text->symbol, QStringLiteral("bell"));
        EXPECT_EQ(item.text->title, QStringLiteral("Call"));
        EXPECT_TRUE(item.text->text.startsWith(QStringLiteral("8:31")));
    }

    // The reminders tool off: nothing is left.
    in.showMeetingStatus = false;
    in.remindersEnabled = false;
    EXPECT_EQ(decide(in, english, utc).kind, Kind::none);
}

TEST(NotchActivity, BatteryLooks)
{
    struct Case {
        int percent;
        bool charging;
        const char* color;
        double level;
        const char* help;
    };
    const Case cases[] = {
        {5, false, "red", 2.5, "Low battery: 5%"},
        {10, false, "red", 2.5, "Low battery: 10%"},
        {11, false, "orange", 2.5, "Low battery: 11%"},
        {20, false, "orange", 4.2, "Low battery: 20%"},
        {100, true, "green", 21, "Plugged in: 100%"},
        {5, true, "green", 2.5, "Plugged in: 5%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        const Battery battery{c.percent, c.charging};
        EXPECT_EQ(batteryColorName(battery), QLatin1String(c.color));
        EXPECT_DOUBLE_EQ(batteryLevelWidth(c.percent), c.level);
        EXPECT_EQ(batteryHelp(battery), QLatin1String(c.help));
        EXPECT_EQ(percentText(c.percent), QString::number(c.percent) + "%");
    }
    // The plugged-in percent wins over the low one and marks the badge as charging.
    Inputs in = base();
    in.pluggedInPercent = 9;
    in.lowBatteryPercent = 9;
    EXPECT_EQ(decide(in).battery, (Battery{9, true}));
}

TEST(NotchActivity, TimerAndEqualizerLooks)
{
    EXPECT_EQ(timerColorName(true), QStringLiteral("orange"));
    EXPECT_EQ(timerColorName(false), QStringLiteral("green"));
    EXPECT_EQ(musicAccessibilityLabel(QStringLiteral("Song")), QStringLiteral("Playing: Song"));
    // Bars move between 4 and 14 points, each at its own speed and phase.
    EXPECT_DOUBLE_EQ(equalizerBarHeight(0, 0), 9);
    EXPECT_NEAR(equalizerBarHeight(1, 0), 4 + 10 * (0.5 + 0.5 * std::sin(1.7)), 1e-9);
    EXPECT_NEAR(equalizerBarHeight(0, M_PI / 10), 14, 1e-9); // sin(5t) = 1
    for (double t = 0; t < 3; t += 0.37) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_GE(equalizerBarHeight(i, t), 4);
            EXPECT_LE(equalizerBarHeight(i, t), 14);
        }
    }
}

TEST(NotchActivity, TheTimerBadgeWaitsUntilItsCountdownChanges)
{
    // The countdown shows whole seconds rounded up: with 300 s left it reads 5:00 until 299 s.
    const struct {
        double remaining;
        double wait;
    } rows[] = {
        {300, 1}, {299.5, 0.5}, {299.001, 0.001}, {0.25, 0.25}, {0, 1}, {-3, 1},
        {std::numeric_limits<double>::quiet_NaN(), 1},
    };
    for (const auto& row : rows) {
        const double expected = row.wait + (row.remaining > 0 ? timerRedrawMargin : 0);
        EXPECT_NEAR(timerRedrawDelay(row.remaining), expected, 1e-9) << row.remaining;
    }
}

TEST(NotchActivity, TimesShowHoursAndMinutesOnly)
{
    Inputs in = base();
    in.dueReminder = Reminder{QStringLiteral("Call"), activityNow + 300};
    // The C locale's short style carries seconds; the badge leaves them out.
    EXPECT_EQ(decide(in, QLocale::c(), QTimeZone::utc()).text->text, QStringLiteral("20:31"));
    EXPECT_EQ(decide(in, QLocale(QLocale::German, QLocale::Germany), QTimeZone::utc()).text->text,
              QStringLiteral("20:31"));
    // Traditional Chinese's style names the day period with a letter Qt's formatter does not
    // know ("Bh:mm"): the badge read "B20:31".
    EXPECT_EQ(decide(in, QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan), QTimeZone::utc())
                  .text->text,
              QStringLiteral("下午8:31"));
    // Unless told otherwise, the time speaks the language the launch chose for dates and times
    // (the texts' own), whatever the system's locale says (here the C locale, with no AM or PM).
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString unsaid = decide(in).text->text;
    QLocale::setDefault(before);
    EXPECT_TRUE(unsaid.endsWith(QStringLiteral("AM")) || unsaid.endsWith(QStringLiteral("PM"))) << unsaid.toStdString();
}
