#include "notch/NotchActivityModel.hpp"

#include "Clock.hpp"
#include "DurationFormat.hpp"
#include "notch/NotchViewModel.hpp"
#include "notch/QmlValue.hpp"
#include "NowPlayingTrack.hpp"
#include "shell/QtScheduler.hpp"
#include "shell/ToolSettings.hpp"
#include "storage/UserDefaults.hpp"

#include <QDateTime>
#include <QJSValue>
#include <QMetaProperty>

#include <algorithm>

namespace {

constexpr auto compactActivityKey = "compactActivity";

// A field of a loosely typed value: a map (or a JavaScript object), an object or a gadget.
QVariant field(const QVariant& value, const char* name)
{
    QVariant v = value;
    if (v.metaType() == QMetaType::fromType<QJSValue>())
        v = v.value<QJSValue>().toVariant();
    if (v.metaType() == QMetaType::fromType<QVariantMap>())
        return v.toMap().value(QLatin1String(name));
    if (v.metaType().flags() & QMetaType::PointerToQObject) {
        const QObject* object = v.value<QObject*>();
        return object ? object->property(name) : QVariant();
    }
    if (const QMetaObject* meta = v.metaType().metaObject(); meta && !(v.metaType().flags() & QMetaType::PointerToQObject)) {
        const int index = meta->indexOfProperty(name);
        if (index >= 0)
            return meta->property(index).readOnGadget(v.constData());
    }
    return {};
}

using QmlValue::isPresent;

// A date as a QDateTime, a JavaScript date or seconds since the reference date.
std::optional<Date> dateOf(const QVariant& value)
{
    if (!isPresent(value))
        return std::nullopt;
    if (value.metaType() == QMetaType::fromType<Date>())
        return value.value<Date>();
    if (value.metaType() == QMetaType::fromType<std::optional<Date>>())
        return value.value<std::optional<Date>>();
    if (value.metaType() == QMetaType::fromType<QDateTime>()) {
        const QDateTime dateTime = value.toDateTime();
        return dateTime.isValid() ? std::optional(Date::fromDateTime(dateTime)) : std::nullopt;
    }
    bool ok = false;
    const double seconds = value.toDouble(&ok);
    return ok ? std::optional(Date{seconds}) : std::nullopt;
}

std::optional<int> percentOf(const QVariant& value)
{
    if (!isPresent(value))
        return std::nullopt;
    bool ok = false;
    const int percent = value.toInt(&ok);
    return ok ? std::optional(percent) : std::nullopt;
}

template <typename T>
void assign(T& member, const T& value, NotchActivityModel* model)
{
    if (member == value)
        return;
    member = value;
    emit model->inputsChanged();
    model->refresh();
}

} // namespace

NotchActivityModel::NotchActivityModel(QObject* parent)
    : NotchActivityModel(UserDefaults::standard(), QtScheduler::main(), Clock::system(), parent)
{
}

NotchActivityModel::NotchActivityModel(UserDefaults& defaults, Scheduler& scheduler, const Clock& clock,
                                       QObject* parent)
    : QObject(parent), m_defaults(defaults), m_scheduler(scheduler), m_clock(clock)
{
    connect(&m_defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == QLatin1String(compactActivityKey))
            refresh();
    });
    refresh();
}

NotchActivityModel::~NotchActivityModel() = default;

void NotchActivityModel::setStatus(int status)
{
    assign(m_status, status, this);
}

void NotchActivityModel::setTools(ToolSettings* tools)
{
    if (m_tools == tools)
        return;
    disconnect(m_toolsConnection);
    m_tools = tools;
    if (tools)
        m_toolsConnection = connect(tools, &ToolSettings::changed, this, &NotchActivityModel::refresh);
    emit inputsChanged();
    refresh();
}

void NotchActivityModel::setShowNotchActivity(bool on)
{
    assign(m_showNotchActivity, on, this);
}

void NotchActivityModel::setShowMusicStatus(bool on)
{
    assign(m_showMusicStatus, on, this);
}

void NotchActivityModel::setShowMeetingStatus(bool on)
{
    assign(m_showMeetingStatus, on, this);
}

void NotchActivityModel::setTimer(const QVariant& timer)
{
    // A PomodoroTimer has no equality of its own; every assignment counts as a change.
    m_timer = timer;
    emit inputsChanged();
    refresh();
}

void NotchActivityModel::setUpcomingEvent(const QVariant& event)
{
    assign(m_upcomingEvent, event, this);
}

void NotchActivityModel::setDueReminder(const QVariant& reminder)
{
    assign(m_dueReminder, reminder, this);
}

void NotchActivityModel::setLowBatteryPercent(const QVariant& percent)
{
    assign(m_lowBatteryPercent, percent, this);
}

void NotchActivityModel::setPluggedInPercent(const QVariant& percent)
{
    assign(m_pluggedInPercent, percent, this);
}

void NotchActivityModel::setTrack(const QVariant& track)
{
    assign(m_track, track, this);
}

std::optional<PomodoroTimer> NotchActivityModel::pomodoro() const
{
    if (m_timer.metaType() == QMetaType::fromType<PomodoroTimer>())
        return *static_cast<const PomodoroTimer*>(m_timer.constData());
    return std::nullopt;
}

NotchActivity::Inputs NotchActivityModel::inputs() const
{
    NotchActivity::Inputs in;
    in.closed = m_status == static_cast<int>(NotchViewModel::Status::closed);
    in.showNotchActivity = m_showNotchActivity;
    in.showMusicStatus = m_showMusicStatus;
    in.showMeetingStatus = m_showMeetingStatus;
    const auto timer = pomodoro();
    in.timerRunning = timer && timer->status == PomodoroTimer::Status::running;
    in.calendarEnabled = m_tools && m_tools->isEnabled(Tool::calendar);
    in.remindersEnabled = m_tools && m_tools->isEnabled(Tool::reminders);
    in.nowPlayingEnabled = m_tools && m_tools->isEnabled(Tool::nowPlaying);
    if (isPresent(m_upcomingEvent)) {
        if (const auto start = dateOf(field(m_upcomingEvent, "start")))
            in.upcomingEvent = NotchActivity::Event{field(m_upcomingEvent, "title").toString(), *start,
                                                    field(m_upcomingEvent, "isAllDay").toBool()};
    }
    if (isPresent(m_dueReminder))
        in.dueReminder = NotchActivity::Reminder{field(m_dueReminder, "title").toString(),
                                                 dateOf(field(m_dueReminder, "due"))};
    in.lowBatteryPercent = percentOf(m_lowBatteryPercent);
    in.pluggedInPercent = percentOf(m_pluggedInPercent);
    if (m_track.metaType() == QMetaType::fromType<NowPlayingTrack>()) {
        const auto& track = *static_cast<const NowPlayingTrack*>(m_track.constData());
        in.trackPlaying = track.isPlaying;
        in.trackTitle = track.title;
    } else if (isPresent(m_track)) {
        in.trackPlaying = field(m_track, "isPlaying").toBool();
        in.trackTitle = field(m_track, "title").toString();
    }
    in.now = m_clock.now();
    return in;
}

void NotchActivityModel::refresh()
{
    const NotchActivity::Inputs in = inputs();
    const bool compact = m_defaults.boolValue(QLatin1String(compactActivityKey), false);
    const NotchActivity::Item item = NotchActivity::decide(in);
    if (item != m_item || compact != m_compact || in.trackTitle != m_trackTitle) {
        m_item = item;
        m_compact = compact;
        m_trackTitle = in.trackTitle;
        emit itemChanged();
    }
    if (in.closed)
        m_closedTapTool = tapTool();
    // The hover area keeps the width of the closed notch while the panel is open.
    if (in.closed && m_closedWingWidth != wingWidth()) {
        m_closedWingWidth = wingWidth();
        emit closedWingWidthChanged();
    }
    updateTimerSchedule();
    updateMeetingStart(in);
    announceTimer();
}

void NotchActivityModel::updateMeetingStart(const NotchActivity::Inputs& in)
{
    if (!textIsMeeting() || !in.upcomingEvent) {
        m_meetingStartWork.cancel();
        return;
    }
    m_meetingStartWork = m_scheduler.after(std::max(0.0, in.upcomingEvent->start - in.now), [this] { refresh(); });
}

void NotchActivityModel::updateTimerSchedule()
{
    const bool wanted = m_item.kind == NotchActivity::Kind::timer;
    if (wanted == m_timerWork.isPending())
        return;
    if (wanted)
        scheduleTimerRedraw();
    else
        m_timerWork.cancel();
}

void NotchActivityModel::announceTimer()
{
    const auto announce = [this](auto& shown, const auto& value, void (NotchActivityModel::*changed)()) {
        if (shown == value)
            return;
        shown = value;
        emit(this->*changed)();
    };
    announce(m_shownTimerColorName, timerColorName(), &NotchActivityModel::timerColorNameChanged);
    announce(m_shownTimerProgress, timerProgress(), &NotchActivityModel::timerProgressChanged);
    announce(m_shownTimerText, timerText(), &NotchActivityModel::timerTextChanged);
}

void NotchActivityModel::scheduleTimerRedraw()
{
    const auto timer = pomodoro();
    const double delay = NotchActivity::timerRedrawDelay(timer ? timer->remaining(m_clock.now()) : 0);
    m_timerWork = m_scheduler.after(delay, [this] {
        scheduleTimerRedraw();
        announceTimer();
    });
}

QString NotchActivityModel::kindName() const
{
    switch (m_item.kind) {
    case NotchActivity::Kind::timer:
        return QStringLiteral("timer");
    case NotchActivity::Kind::activityText:
        return QStringLiteral("activityText");
    case NotchActivity::Kind::battery:
        return QStringLiteral("battery");
    case NotchActivity::Kind::music:
        return QStringLiteral("music");
    case NotchActivity::Kind::none:
        break;
    }
    return {};
}

QVariant NotchActivityModel::textTool() const
{
    return m_item.text ? QVariant::fromValue(m_item.text->tool) : QVariant();
}

QString NotchActivityModel::textAccessibilityLabel() const
{
    return m_item.text ? NotchActivity::activityAccessibilityLabel(*m_item.text) : QString();
}

QString NotchActivityModel::batteryColorName() const
{
    return m_item.battery ? NotchActivity::batteryColorName(*m_item.battery) : QString();
}

QString NotchActivityModel::batteryHelp() const
{
    return m_item.battery ? NotchActivity::batteryHelp(*m_item.battery) : QString();
}

QString NotchActivityModel::timerColorName() const
{
    const auto timer = pomodoro();
    return NotchActivity::timerColorName(!timer || timer->phase == PomodoroPhase::focus);
}

double NotchActivityModel::timerProgress() const
{
    const auto timer = pomodoro();
    const double progress = timer ? timer->progress(m_clock.now()) : 0;
    return std::floor(progress * timerProgressSteps) / timerProgressSteps;
}

QString NotchActivityModel::timerText() const
{
    const auto timer = pomodoro();
    return DurationFormat::clock(timer ? timer->remaining(m_clock.now()) : 0);
}

QVariant NotchActivityModel::tapTool() const
{
    switch (m_item.kind) {
    case NotchActivity::Kind::activityText:
        return textTool();
    case NotchActivity::Kind::battery:
        return QVariant::fromValue(Tool(Tool::system));
    case NotchActivity::Kind::music:
        return QVariant::fromValue(Tool(Tool::nowPlaying));
    case NotchActivity::Kind::timer:
    case NotchActivity::Kind::none:
        break;
    }
    return {};
}

QVariantMap NotchActivityModel::titleFrame(double textWidth, double wing, double notchWidth, bool housing)
{
    const NotchActivity::TitleFrame frame = NotchActivity::titleFrame(textWidth, wing, notchWidth, housing);
    return {{QStringLiteral("x"), frame.x}, {QStringLiteral("width"), frame.width}};
}
