#include "notch/NotchActivity.hpp"

#include "TimeFormats.hpp"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <array>
#include <cmath>

namespace NotchActivity {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("NotchActivity", text);
}

// Hours and minutes in the locale's short style.
QString shortTime(Date date, const QLocale& locale, const QTimeZone& zone)
{
    return locale.toString(date.toDateTime().toTimeZone(zone).time(), TimeFormats::shortTime(locale));
}

std::optional<ActivityText> activityText(const Inputs& in, const QLocale& locale, const QTimeZone& zone)
{
    if (in.showMeetingStatus && in.calendarEnabled && in.upcomingEvent && in.upcomingEvent->start - in.now > 0) {
        const Event& event = *in.upcomingEvent;
        return ActivityText{Tool::calendar, QStringLiteral("calendar"),
                            event.isAllDay ? tr("All day") : shortTime(event.start, locale, zone), event.title};
    }
    // The due reminder is only set while its badge is wanted, so its flag is not tested here.
    if (in.remindersEnabled && in.dueReminder && in.dueReminder->due)
        return ActivityText{Tool::reminders, QStringLiteral("bell"), shortTime(*in.dueReminder->due, locale, zone),
                            in.dueReminder->title};
    return std::nullopt;
}

} // namespace

Item decide(const Inputs& in, const QLocale& locale, const QTimeZone& zone)
{
    if (!in.closed || !in.showNotchActivity)
        return {};
    if (in.timerRunning)
        return {Kind::timer, std::nullopt, std::nullopt};
    if (auto text = activityText(in, locale, zone))
        return {Kind::activityText, std::move(text), std::nullopt};
    if (in.pluggedInPercent)
        return {Kind::battery, std::nullopt, Battery{*in.pluggedInPercent, true}};
    if (in.lowBatteryPercent)
        return {Kind::battery, std::nullopt, Battery{*in.lowBatteryPercent, false}};
    if (in.showMusicStatus && in.nowPlayingEnabled && in.trackPlaying)
        return {Kind::music, std::nullopt, std::nullopt};
    return {};
}

double badgeWingWidth(bool compact)
{
    return compact ? 34 : 44;
}

TitleFrame titleFrame(double textWidth, double wing, double notchWidth, bool housing)
{
    constexpr double padding = 8;
    const double gap = std::max(0.0, notchWidth - 4);
    const double inWing = std::max(0.0, wing - 2 * padding);
    if (housing || !(textWidth > inWing))
        return {wing + gap + padding, inWing};
    const double room = inWing + gap;
    const double width = std::min(textWidth, room);
    return {wing + gap + wing - padding - width, width};
}

double wingWidth(Kind kind, bool compact)
{
    switch (kind) {
    case Kind::timer:
    case Kind::music:
    case Kind::battery:
        return badgeWingWidth(compact);
    case Kind::activityText:
        return compact ? 80 : 100;
    case Kind::none:
        break;
    }
    return 0;
}

QString percentText(int percent)
{
    return tr("%1%").arg(qint64(percent));
}

QString batteryHelp(const Battery& battery)
{
    return (battery.charging ? tr("Plugged in: %1%") : tr("Low battery: %1%")).arg(qint64(battery.percent));
}

QString musicAccessibilityLabel(const QString& title)
{
    return tr("Playing: %1").arg(title);
}

QString activityAccessibilityLabel(const ActivityText& text)
{
    return text.text + QStringLiteral(": ") + text.title;
}

QString batteryColorName(const Battery& battery)
{
    if (battery.charging)
        return QStringLiteral("green");
    return battery.percent > 10 ? QStringLiteral("orange") : QStringLiteral("red");
}

double batteryLevelWidth(int percent)
{
    return std::max(2.5, percent * 21.0 / 100.0);
}

QString timerColorName(bool focusPhase)
{
    return focusPhase ? QStringLiteral("orange") : QStringLiteral("green");
}

double timerRedrawDelay(double remaining)
{
    if (!std::isfinite(remaining) || remaining <= 0)
        return 1;
    // The text shows ceil(remaining); it next changes when the time left reaches ceil − 1.
    return remaining - (std::ceil(remaining) - 1) + timerRedrawMargin;
}

double equalizerBarHeight(int index, double t)
{
    static constexpr std::array<double, 4> phases{0, 1.7, 3.1, 4.6};
    const int i = std::clamp(index, 0, 3);
    return 4 + 10 * (0.5 + 0.5 * std::sin(t * (i + 5) + phases[i]));
}

} // namespace NotchActivity
