#pragma once

#include "PomodoroTimer.hpp"
#include "notch/NotchActivity.hpp"
#include "Scheduler.hpp"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class Clock;
#include "shell/ToolSettings.hpp"
class UserDefaults;

// The activity beside the closed notch as the notch view draws it: which item shows, its wing
// width, and everything each badge displays. The inputs are the panel's status and the activity
// state of the services; every change of them (and of the user default "compactActivity")
// decides again, reading the current time afresh.
//
// The item inputs take what the services publish, loosely: `timer` a PomodoroTimer value;
// `upcomingEvent` anything with `title`, `start` (a date, or seconds since 2001) and `isAllDay`;
// `dueReminder` anything with `title` and `due`; `track` a NowPlayingTrack value or anything with
// `title` and `isPlaying` (maps, objects and gadgets alike). Undefined means absent.
class NotchActivityModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // Inputs.
    Q_PROPERTY(int status READ status WRITE setStatus NOTIFY inputsChanged)
    Q_PROPERTY(ToolSettings* tools READ tools WRITE setTools NOTIFY inputsChanged)
    Q_PROPERTY(bool showNotchActivity READ showNotchActivity WRITE setShowNotchActivity NOTIFY inputsChanged)
    Q_PROPERTY(bool showMusicStatus READ showMusicStatus WRITE setShowMusicStatus NOTIFY inputsChanged)
    Q_PROPERTY(bool showMeetingStatus READ showMeetingStatus WRITE setShowMeetingStatus NOTIFY inputsChanged)
    Q_PROPERTY(QVariant timer READ timer WRITE setTimer NOTIFY inputsChanged)
    Q_PROPERTY(QVariant upcomingEvent READ upcomingEvent WRITE setUpcomingEvent NOTIFY inputsChanged)
    Q_PROPERTY(QVariant dueReminder READ dueReminder WRITE setDueReminder NOTIFY inputsChanged)
    Q_PROPERTY(QVariant lowBatteryPercent READ lowBatteryPercent WRITE setLowBatteryPercent NOTIFY inputsChanged)
    Q_PROPERTY(QVariant pluggedInPercent READ pluggedInPercent WRITE setPluggedInPercent NOTIFY inputsChanged)
    Q_PROPERTY(QVariant track READ track WRITE setTrack NOTIFY inputsChanged)

    // The decision.
    Q_PROPERTY(bool compact READ compact NOTIFY itemChanged)
    // "", "timer", "activityText", "battery" or "music".
    Q_PROPERTY(QString kind READ kindName NOTIFY itemChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY itemChanged)
    Q_PROPERTY(double wingWidth READ wingWidth NOTIFY itemChanged)
    // The wing of the three badges (44, or 34 compact), which draw in it whatever shows.
    Q_PROPERTY(double badgeWingWidth READ badgeWingWidth NOTIFY itemChanged)
    // The last wing width decided while the panel was closed: the width of the hover area.
    Q_PROPERTY(double closedWingWidth READ closedWingWidth NOTIFY closedWingWidthChanged)

    // The meeting or reminder row.
    Q_PROPERTY(QVariant textTool READ textTool NOTIFY itemChanged)
    Q_PROPERTY(QString textSymbol READ textSymbol NOTIFY itemChanged)
    Q_PROPERTY(QString text READ text NOTIFY itemChanged)
    Q_PROPERTY(QString textTitle READ textTitle NOTIFY itemChanged)
    Q_PROPERTY(bool textIsMeeting READ textIsMeeting NOTIFY itemChanged)
    Q_PROPERTY(QString textAccessibilityLabel READ textAccessibilityLabel NOTIFY itemChanged)

    // The battery badge.
    Q_PROPERTY(int batteryPercent READ batteryPercent NOTIFY itemChanged)
    Q_PROPERTY(bool batteryCharging READ batteryCharging NOTIFY itemChanged)
    Q_PROPERTY(QString batteryColorName READ batteryColorName NOTIFY itemChanged)
    Q_PROPERTY(double batteryLevelWidth READ batteryLevelWidth NOTIFY itemChanged)
    Q_PROPERTY(QString batteryText READ batteryText NOTIFY itemChanged)
    Q_PROPERTY(QString batteryHelp READ batteryHelp NOTIFY itemChanged)

    // The music badge.
    Q_PROPERTY(QString trackTitle READ trackTitle NOTIFY itemChanged)
    Q_PROPERTY(QString musicAccessibilityLabel READ musicAccessibilityLabel NOTIFY itemChanged)

    // The timer badge, worked out afresh while it shows when its countdown changes (once a
    // second); each value is announced only when it changed, so the badge redraws
    // only what did. The ring's progress moves in steps of a quarter of its 13-point ring's
    // circumference.
    Q_PROPERTY(QString timerColorName READ timerColorName NOTIFY timerColorNameChanged FINAL)
    Q_PROPERTY(double timerProgress READ timerProgress NOTIFY timerProgressChanged FINAL)
    Q_PROPERTY(QString timerText READ timerText NOTIFY timerTextChanged FINAL)

public:
    // The steps of the timer badge's ring.
    static constexpr double timerProgressSteps = 128;

    explicit NotchActivityModel(QObject* parent = nullptr);
    // Tests hand in their defaults, scheduler and clock.
    NotchActivityModel(UserDefaults& defaults, Scheduler& scheduler, const Clock& clock, QObject* parent = nullptr);
    ~NotchActivityModel() override;

    int status() const { return m_status; }
    void setStatus(int status);
    ToolSettings* tools() const { return m_tools; }
    void setTools(ToolSettings* tools);
    bool showNotchActivity() const { return m_showNotchActivity; }
    void setShowNotchActivity(bool on);
    bool showMusicStatus() const { return m_showMusicStatus; }
    void setShowMusicStatus(bool on);
    bool showMeetingStatus() const { return m_showMeetingStatus; }
    void setShowMeetingStatus(bool on);
    QVariant timer() const { return m_timer; }
    void setTimer(const QVariant& timer);
    QVariant upcomingEvent() const { return m_upcomingEvent; }
    void setUpcomingEvent(const QVariant& event);
    QVariant dueReminder() const { return m_dueReminder; }
    void setDueReminder(const QVariant& reminder);
    QVariant lowBatteryPercent() const { return m_lowBatteryPercent; }
    void setLowBatteryPercent(const QVariant& percent);
    QVariant pluggedInPercent() const { return m_pluggedInPercent; }
    void setPluggedInPercent(const QVariant& percent);
    QVariant track() const { return m_track; }
    void setTrack(const QVariant& track);

    const NotchActivity::Item& item() const { return m_item; }
    bool compact() const { return m_compact; }
    QString kindName() const;
    bool shown() const { return m_item.kind != NotchActivity::Kind::none; }
    double wingWidth() const { return NotchActivity::wingWidth(m_item.kind, m_compact); }
    double badgeWingWidth() const { return NotchActivity::badgeWingWidth(m_compact); }
    double closedWingWidth() const { return m_closedWingWidth; }

    QVariant textTool() const;
    QString textSymbol() const { return m_item.text ? m_item.text->symbol : QString(); }
    QString text() const { return m_item.text ? m_item.text->text : QString(); }
    QString textTitle() const { return m_item.text ? m_item.text->title : QString(); }
    bool textIsMeeting() const { return m_item.text && m_item.text->tool.value() == Tool::calendar; }
    QString textAccessibilityLabel() const;

    int batteryPercent() const { return m_item.battery ? m_item.battery->percent : 0; }
    bool batteryCharging() const { return m_item.battery && m_item.battery->charging; }
    QString batteryColorName() const;
    double batteryLevelWidth() const { return NotchActivity::batteryLevelWidth(batteryPercent()); }
    QString batteryText() const { return NotchActivity::percentText(batteryPercent()); }
    QString batteryHelp() const;

    QString trackTitle() const { return m_trackTitle; }
    QString musicAccessibilityLabel() const { return NotchActivity::musicAccessibilityLabel(m_trackTitle); }

    QString timerColorName() const;
    double timerProgress() const;
    QString timerText() const;

    // The tool a tap on the shown item opens: now playing, system, calendar or reminders;
    // undefined for the timer (which takes no taps) and when nothing shows.
    Q_INVOKABLE QVariant tapTool() const;
    // The tool of the item the closed notch showed last (tapTool() then): the notch pops as the
    // pointer comes onto the item, and the item goes, so a click that opens the panel from there
    // is the tap the item would have taken.
    Q_INVOKABLE QVariant closedTapTool() const { return m_closedTapTool; }
    // NotchActivity::titleFrame as {x, width}.
    Q_INVOKABLE static QVariantMap titleFrame(double textWidth, double wing, double notchWidth, bool housing);

    // Decides again (the views call it when they redraw for a reason the inputs do not carry).
    Q_INVOKABLE void refresh();

signals:
    void inputsChanged();
    void itemChanged();
    void closedWingWidthChanged();
    void timerColorNameChanged();
    void timerProgressChanged();
    void timerTextChanged();

private:
    NotchActivity::Inputs inputs() const;
    std::optional<PomodoroTimer> pomodoro() const;
    void updateTimerSchedule();
    void scheduleTimerRedraw();
    void announceTimer();
    void updateMeetingStart(const NotchActivity::Inputs& inputs);

    UserDefaults& m_defaults;
    Scheduler& m_scheduler;
    const Clock& m_clock;

    int m_status = 0;
    QPointer<ToolSettings> m_tools;
    QMetaObject::Connection m_toolsConnection;
    bool m_showNotchActivity = true;
    bool m_showMusicStatus = true;
    bool m_showMeetingStatus = true;
    QVariant m_timer;
    QVariant m_upcomingEvent;
    QVariant m_dueReminder;
    QVariant m_lowBatteryPercent;
    QVariant m_pluggedInPercent;
    QVariant m_track;

    bool m_compact = false;
    NotchActivity::Item m_item;
    QString m_trackTitle;
    double m_closedWingWidth = 0;
    QVariant m_closedTapTool;
    ScheduledWork m_timerWork;
    // The timer badge's values as last announced.
    QString m_shownTimerColorName;
    double m_shownTimerProgress = -1;
    QString m_shownTimerText;
    // Decides again when the meeting on show starts, so it leaves the notch on time.
    ScheduledWork m_meetingStartWork;
};
