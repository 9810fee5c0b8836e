#pragma once

#include "app/AppServices.hpp"
#include "FakeGlobalInput.hpp"
#include "FakeNotchServices.hpp"
#include "FakePlatform.hpp"
#include "FakeServices.hpp"
#include "FakeSoftwareUpdater.hpp"
#include "InlineWorkQueue.hpp"
#include "ManualScheduler.hpp"
#include "notch/NotchViewModel.hpp"
#include "shell/EventMonitors.hpp"
#include "shell/RestartPrompt.hpp"
#include "storage/UserDefaults.hpp"

#include <QObject>
#include <QQmlParserStatus>
#include <QRectF>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

// Offers no restart (tests never relaunch); counts the offers.
class SilentRestartPrompt final : public RestartPrompt {
public:
    void showRestartAlert(const QString&) override { ++offers; }
    int offers = 0;
};

// The virtual time as the timer service reads it: the scheduler's, moved by `shift` seconds (so a
// test can start the timer in the past).
class ShiftedClock final : public Clock {
public:
    explicit ShiftedClock(const Clock& base) : m_base(base) {}
    Date now() const override { return m_base.now() + shift; }
    double shift = 0;

private:
    const Clock& m_base;
};

// A services container for tests: the real AppServices on the fake platform, with recording fakes
// for the services that would reach the desktop (the system sampler reads the fake counters),
// user defaults of its own and virtual time (starting at the wall clock's now, so the badges' own
// clocks agree with it). The calendar and reminders services are the real ones over the
// platform's fake calendar store, their work run at once. Not started.
struct TestServices {
    TestServices();
    ~TestServices();

    QTemporaryDir folder;
    UserDefaults defaults;
    SilentRestartPrompt restartPrompt;
    ManualScheduler scheduler;
    FakePlatform platform;
    FakeClipboardService* clipboard = nullptr;
    ShiftedClock timerClock{scheduler};
    TimerService* timers = nullptr; // the real one, on the fake platform's sound
    FakeCaptureService* capture = nullptr;
    InlineWorkQueue queue;
    CalendarService* calendar = nullptr;
    RemindersService* reminders = nullptr;
    FakeNowPlayingService* nowPlaying = nullptr;
    FakeNotesService* notes = nullptr;
    FakeSoftwareUpdater* updater = nullptr;
    // How often the container ended the application.
    int quits = 0;
    std::unique_ptr<AppServices> services;
};

// A whole panel for view tests and the gallery: the real view model over TestServices. The badges' values and the panel's state are set
// through the properties below (each applied when assigned), so a QML page says what it shows:
//
//     TestPanel { id: panel; selected: "clipboard"; opened: true }
//     NotchView { vm: panel.vm; services: panel.services }
//
// The first-run flow counts as shown exactly while `onboardingShown` is set. Made in QML, the
// state is applied once the object is complete, in a fixed order (tools, opening, page, pin,
// notice), whatever the order of the assignments.
class TestPanel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(NotchViewModel* vm READ vm CONSTANT)
    Q_PROPERTY(AppServices* services READ services CONSTANT)
    Q_PROPERTY(ToolSettings* tools READ tools CONSTANT)
    Q_PROPERTY(QRectF notchRect READ notchRect WRITE setNotchRect)
    Q_PROPERTY(QString selected READ selected WRITE setSelected)
    Q_PROPERTY(QStringList disabled READ disabled WRITE setDisabled)
    Q_PROPERTY(bool opened READ opened WRITE setOpened)
    Q_PROPERTY(bool popping READ popping WRITE setPopping)
    Q_PROPERTY(int contentType READ contentType WRITE setContentType)
    Q_PROPERTY(bool pinned READ pinned WRITE setPinned)
    Q_PROPERTY(bool largePanel READ largePanel WRITE setLargePanel)
    Q_PROPERTY(bool onboardingShown READ onboardingShown WRITE setOnboardingShown)
    Q_PROPERTY(QString notice READ notice WRITE setNotice)
    Q_PROPERTY(QVariant lowBatteryPercent READ lowBatteryPercent WRITE setLowBatteryPercent)
    Q_PROPERTY(QVariant pluggedInPercent READ pluggedInPercent WRITE setPluggedInPercent)
    Q_PROPERTY(QVariant dueReminder READ dueReminder WRITE setDueReminder)
    Q_PROPERTY(QVariant timer READ timer WRITE setTimer)
    Q_PROPERTY(QVariant upcomingEvent READ upcomingEvent WRITE setUpcomingEvent)
    Q_PROPERTY(QVariant track READ track WRITE setTrack)
    Q_PROPERTY(QString availableVersion READ availableVersion WRITE setAvailableVersion)
    // Alt is held down (announced through the global input).
    Q_PROPERTY(bool optionHeld READ optionHeld WRITE setOptionHeld)

public:
    explicit TestPanel(QObject* parent = nullptr);
    ~TestPanel() override;

    NotchViewModel* vm() const { return m_vm.get(); }
    AppServices* services() const { return test.services.get(); }
    ToolSettings* tools() const;

    QRectF notchRect() const;
    void setNotchRect(const QRectF& rect);
    QString selected() const;
    void setSelected(const QString& rawValue);
    QStringList disabled() const { return m_disabled; }
    void setDisabled(const QStringList& rawValues);
    bool opened() const;
    void setOpened(bool opened);
    bool popping() const;
    void setPopping(bool popping);
    int contentType() const;
    void setContentType(int contentType);
    bool pinned() const;
    void setPinned(bool pinned);
    bool largePanel() const;
    void setLargePanel(bool large);
    bool onboardingShown() const;
    void setOnboardingShown(bool shown);
    QString notice() const { return m_notice; }
    void setNotice(const QString& text);
    // Whole percentages: the battery on its own power at this level, or just back on external power.
    QVariant lowBatteryPercent() const { return m_lowBattery; }
    void setLowBatteryPercent(const QVariant& percent);
    QVariant pluggedInPercent() const { return m_pluggedIn; }
    void setPluggedInPercent(const QVariant& percent);
    // A reminder due soon: {title, dueIn} with dueIn in seconds from now, put in the calendar store.
    QVariant dueReminder() const { return m_dueReminder; }
    void setDueReminder(const QVariant& reminder);
    // What the timer, calendar and now-playing services offer the badges. The timer takes a
    // PomodoroTimer value: the real timer service is reset and, for a running value, started in
    // that value's phase as long ago as the value's time gone (undefined: left idle). The
    // upcoming event ({title, start, isAllDay}) is put in the calendar store for the calendar
    // service to find.
    QVariant timer() const;
    void setTimer(const QVariant& timer);
    QVariant upcomingEvent() const;
    void setUpcomingEvent(const QVariant& event);
    QVariant track() const;
    void setTrack(const QVariant& track);
    // A newer version that a scheduled check found.
    QString availableVersion() const { return m_availableVersion; }
    void setAvailableVersion(const QString& version);
    bool optionHeld() const { return m_optionHeld; }
    void setOptionHeld(bool held);

    void classBegin() override { m_complete = false; }
    void componentComplete() override;

    // Moves virtual time forward, running what falls due.
    Q_INVOKABLE void advance(double seconds) { test.scheduler.advance(seconds); }

    TestServices test;
    ManualScheduler& scheduler = test.scheduler;
    FakePlatform& platform = test.platform;
    EventMonitors monitors{&test.platform.input};
    FakeNotchServices panelServices;

private:
    void apply();

    std::unique_ptr<NotchViewModel> m_vm;
    bool m_complete = true;
    QString m_selected;
    bool m_opened = false;
    bool m_popping = false;
    int m_contentType = 0;
    bool m_pinned = false;
    QStringList m_disabled;
    QString m_notice;
    QVariant m_lowBattery;
    QVariant m_pluggedIn;
    QVariant m_dueReminder;
    QString m_availableVersion;
    bool m_optionHeld = false;
};
