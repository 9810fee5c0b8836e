#pragma once

#include "Scheduler.hpp"
#include "shell/PanelPage.hpp"
#include "shell/ProgramActions.hpp"
#include "shell/Tool.hpp"
#include "shell/ToolSession.hpp"
#include "shell/ToolSettings.hpp"
#include "tools/planning/ReminderItem.hpp"

#include <QHash>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class AppCatalog;
class CalendarService;
class CameraService;
class CaptureService;
class ClipboardService;
class Clock;
class CurrencyService;
class EmojiService;
class HotKeys;
class LaunchAtLogin;
class NotesService;
class NowPlayingService;
class Onboarding;
class Platform;
class PowerSupply;
class RemindersService;
class ShelfActions;
class StocksService;
class ShortcutsService;
class SystemService;
class TeleprompterService;
class TimerService;
class TodoService;
class TrayDrop;
class ToolSettingsStore;
class UpdaterService;
class UserDefaults;
class WeatherService;
class WebClient;

// The one container of the application's state: it owns every service, the tool settings and
// one session per tool plus one for quick search, decides which background services run, and
// computes the activity state the closed panel shows as badges.
//
// Rules, applied at start, after every change of the tool settings (on the next event-loop
// turn), on every assignment of an activity flag and whenever a now-playing view appears or
// disappears:
// - clipboard polling runs while the clipboard tool is enabled;
// - the now-playing monitor runs while its tool is enabled and either the activity and music
//   flags are on or a now-playing view is shown;
// - the calendar and reminders services follow their tools; the calendar watches for a meeting
//   while its tool is enabled and the activity and meeting flags are on; the reminders reload
//   while the activity and reminder flags are on;
// - a 30-second refresh runs while the meeting watch is on, or the activity flag and the
//   reminder or battery flag are on; power-source changes are followed while the activity and
//   battery flags are on.
class LanguageSwitch;
class RestartAlert;

class AppServices : public QObject, public ProgramActions {
    Q_OBJECT
    Q_INTERFACES(ProgramActions)
    QML_ELEMENT
    QML_UNCREATABLE("made once by the application delegate")
    Q_PROPERTY(ToolSettings* tools READ tools CONSTANT)
    Q_PROPERTY(ToolSession* searchSession READ searchSession CONSTANT)
    Q_PROPERTY(ClipboardService* clipboard READ clipboard CONSTANT)
    Q_PROPERTY(NowPlayingService* nowPlaying READ nowPlaying CONSTANT)
    Q_PROPERTY(TimerService* timers READ timers CONSTANT)
    Q_PROPERTY(TodoService* todos READ todos CONSTANT)
    Q_PROPERTY(SystemService* system READ system CONSTANT)
    Q_PROPERTY(CameraService* camera READ camera CONSTANT)
    Q_PROPERTY(CalendarService* calendar READ calendar CONSTANT)
    Q_PROPERTY(RemindersService* reminders READ reminders CONSTANT)
    Q_PROPERTY(NotesService* notes READ notes CONSTANT)
    Q_PROPERTY(ShortcutsService* shortcuts READ shortcuts CONSTANT)
    Q_PROPERTY(TeleprompterService* teleprompter READ teleprompter CONSTANT)
    Q_PROPERTY(CaptureService* capture READ capture CONSTANT)
    // The process-wide shelf (not owned: TrayDrop::shared()) and what its page does with files.
    Q_PROPERTY(TrayDrop* shelf READ shelf CONSTANT)
    Q_PROPERTY(ShelfActions* shelfActions READ shelfActions CONSTANT)
    Q_PROPERTY(AppCatalog* apps READ apps CONSTANT)
    Q_PROPERTY(Onboarding* onboarding READ onboarding CONSTANT)
    Q_PROPERTY(HotKeys* hotKeys READ hotKeys CONSTANT)
    Q_PROPERTY(LaunchAtLogin* launchAtLogin READ launchAtLogin CONSTANT)
    // The desktop has its animations turned off.
    Q_PROPERTY(bool reducesMotion READ reducesMotion NOTIFY reducesMotionChanged)
    Q_PROPERTY(UpdaterService* updater READ updater CONSTANT)
    Q_PROPERTY(LanguageSwitch* languages READ languages CONSTANT)
    Q_MOC_INCLUDE("clipboard/ClipboardService.hpp")
    Q_MOC_INCLUDE("shelf/CaptureService.hpp")
    Q_MOC_INCLUDE("shelf/ShelfActions.hpp")
    Q_MOC_INCLUDE("shelf/TrayDrop.hpp")
    Q_MOC_INCLUDE("shell/AppCatalog.hpp")
    Q_MOC_INCLUDE("settings/LaunchAtLogin.hpp")
    Q_MOC_INCLUDE("shell/HotKeys.hpp")
    Q_MOC_INCLUDE("shell/LanguageSwitch.hpp")
    Q_MOC_INCLUDE("shell/Onboarding.hpp")
    Q_MOC_INCLUDE("shell/UpdaterService.hpp")
    Q_MOC_INCLUDE("tools/information/CameraService.hpp")
    Q_MOC_INCLUDE("tools/information/NowPlayingService.hpp")
    Q_MOC_INCLUDE("tools/information/SystemService.hpp")
    Q_MOC_INCLUDE("tools/planning/CalendarService.hpp")
    Q_MOC_INCLUDE("tools/planning/NotesService.hpp")
    Q_MOC_INCLUDE("tools/planning/RemindersService.hpp")
    Q_MOC_INCLUDE("tools/planning/ShortcutsService.hpp")
    Q_MOC_INCLUDE("tools/planning/TeleprompterService.hpp")
    Q_MOC_INCLUDE("tools/planning/TimerService.hpp")
    Q_MOC_INCLUDE("tools/planning/TodoService.hpp")
    Q_PROPERTY(WeatherService* weather READ weather CONSTANT)
    Q_PROPERTY(StocksService* stocks READ stocks CONSTANT)
    Q_PROPERTY(CurrencyService* currency READ currency CONSTANT)
    Q_PROPERTY(EmojiService* emoji READ emoji CONSTANT)
    Q_MOC_INCLUDE("tools/information/WeatherService.hpp")
    Q_MOC_INCLUDE("tools/information/StocksService.hpp")
    Q_MOC_INCLUDE("tools/information/CurrencyService.hpp")
    Q_MOC_INCLUDE("tools/information/EmojiService.hpp")
    Q_PROPERTY(bool showNotchActivity READ showNotchActivity WRITE setShowNotchActivity NOTIFY showNotchActivityChanged)
    Q_PROPERTY(bool showMusicStatus READ showMusicStatus WRITE setShowMusicStatus NOTIFY showMusicStatusChanged)
    Q_PROPERTY(bool showMeetingStatus READ showMeetingStatus WRITE setShowMeetingStatus NOTIFY showMeetingStatusChanged)
    Q_PROPERTY(bool showReminderStatus READ showReminderStatus WRITE setShowReminderStatus NOTIFY showReminderStatusChanged)
    Q_PROPERTY(bool showBatteryStatus READ showBatteryStatus WRITE setShowBatteryStatus NOTIFY showBatteryStatusChanged)
    // A ReminderItem, or undefined.
    Q_PROPERTY(QVariant dueReminder READ dueReminderValue NOTIFY dueReminderChanged)
    // Whole percentages, or undefined.
    Q_PROPERTY(QVariant lowBatteryPercent READ lowBatteryPercentValue NOTIFY lowBatteryPercentChanged)
    Q_PROPERTY(QVariant pluggedInPercent READ pluggedInPercentValue NOTIFY pluggedInPercentChanged)

public:
    // What the container is built from besides the platform. Anything left empty is created the
    // production way: the services with their own constructors over the platform's facilities,
    // the tool settings over their stored values, the standard user defaults, the main-thread
    // scheduler, the wall clock. Tests hand in fakes; the container takes ownership of every
    // object.
    struct Parts {
        Scheduler* scheduler = nullptr;
        const Clock* clock = nullptr;
        UserDefaults* defaults = nullptr;
        std::unique_ptr<ToolSettingsStore> toolStore;
        ClipboardService* clipboard = nullptr;
        NowPlayingService* nowPlaying = nullptr;
        TimerService* timers = nullptr;
        TodoService* todos = nullptr;
        SystemService* system = nullptr;
        CameraService* camera = nullptr;
        NotesService* notes = nullptr;
        ShortcutsService* shortcuts = nullptr;
        TeleprompterService* teleprompter = nullptr;
        CaptureService* capture = nullptr;
        CalendarService* calendar = nullptr;
        RemindersService* reminders = nullptr;
        UpdaterService* updater = nullptr;
        LanguageSwitch* languages = nullptr;
        // Ends the application the normal way (default: quits the event loop, which runs the
        // quit sequence).
        std::function<void()> quit;
        WeatherService* weather = nullptr;
        StocksService* stocks = nullptr;
        CurrencyService* currency = nullptr;
        EmojiService* emoji = nullptr;
    };

    static constexpr double activityRefreshInterval = 30;
    static constexpr double activityRefreshTolerance = 5;
    static constexpr double upcomingWindow = 900;
    static constexpr double lowBatteryFraction = 0.2;
    static constexpr double pluggedInDuration = 6;

    // `platform` outlives the container.
    explicit AppServices(Platform& platform, QObject* parent = nullptr);
    AppServices(Platform& platform, Parts parts, QObject* parent = nullptr);
    ~AppServices() override;

    ToolSettings* tools() const { return m_tools; }
    // The session of a tool's page; one per tool for the life of the container.
    Q_INVOKABLE ToolSession* toolSession(Tool tool) const { return m_toolSessions.value(tool); }
    ToolSession* searchSession() const { return m_searchSession; }
    ClipboardService* clipboard() const { return m_clipboard; }
    NowPlayingService* nowPlaying() const { return m_nowPlaying; }
    TimerService* timers() const { return m_timers; }
    TodoService* todos() const { return m_todos; }
    SystemService* system() const { return m_system; }
    CameraService* camera() const { return m_camera; }
    CalendarService* calendar() const { return m_calendar; }
    RemindersService* reminders() const { return m_reminders; }
    NotesService* notes() const { return m_notes; }
    ShortcutsService* shortcuts() const { return m_shortcuts; }
    TeleprompterService* teleprompter() const { return m_teleprompter; }
    CaptureService* capture() const { return m_capture; }
    TrayDrop* shelf() const;
    // "Clear Shelf": moves every shelf item into the shelf's undo buffer.
    void clearShelf() override;
    ShelfActions* shelfActions() const { return m_shelfActions; }
    AppCatalog* apps() const { return m_apps; }
    Onboarding* onboarding() const { return m_onboarding; }
    // The named global hot keys; the application delegate registers their actions.
    HotKeys* hotKeys() const { return m_hotKeys; }
    // Starting the program at login.
    LaunchAtLogin* launchAtLogin() const { return m_launchAtLogin; }
    bool reducesMotion() const;
    UpdaterService* updater() const { return m_updater; }
    WeatherService* weather() const { return m_weather; }
    StocksService* stocks() const { return m_stocks; }
    CurrencyService* currency() const { return m_currency; }
    EmojiService* emoji() const { return m_emoji; }
    // The one client of the web services.
    WebClient* web() const { return m_web; }
    // The in-app language switch; its string tables are installed when the container is made.
    LanguageSwitch* languages() const { return m_languages; }

    // The pages of the panel, the tools table (AppServices+Pages.cpp): each tool's page as its
    // own folder describes it over this container's services, the settings, quick search and the
    // first-run flow.
    const PanelPage& page(Tool tool) const { return m_toolPages[tool.value()]; }
    // A page by its name: a tool's raw value, "settings", "search" or "onboarding"; null for
    // anything else.
    const PanelPage* pageNamed(const QString& name) const;
    // What the panel asks of the selected tool's page.
    int contentHeight(Tool tool) const;
    PanelHold holdsPanel(Tool tool) const;
    // Writes what every page keeps pending (the panel closed).
    void flushPages();
    // For the panel's content view: the page's view file (an empty URL for a stand-in), the
    // properties it is built with (`shown` among them where the page takes it), whether it takes
    // `shown`, and its appearing and going away.
    Q_INVOKABLE QUrl pageUrl(const QString& name) const;
    Q_INVOKABLE QVariantMap pageProperties(const QString& name, QObject* vm, bool shown = false);
    Q_INVOKABLE bool pageTakesShown(const QString& name) const;
    Q_INVOKABLE void pageAppeared(const QString& name);
    Q_INVOKABLE void pageDisappeared(const QString& name);

    // Installs the tool-settings observer and applies the rules; a second call does nothing.
    void start();
    // At quit: stops the observers and timers, flushes the quick note, the teleprompter's script,
    // the to-dos, the timers and the snippets, then the clipboard history (which drops the image
    // captures in flight rather than wait for them), waits until the note and the script are
    // written, and stops clipboard polling, the now-playing monitor and the focus sound.
    void stop();
    bool isStarted() const { return m_started; }

    // Applies the enabled tools and the activity flags to the services (only once started).
    void updateServices();
    // Recomputes the activity state.
    void refreshActivity();

    // Ends the application `seconds` from now (the menu's Quit, after the panel has closed). Kept
    // here, not by the page that asked, because the page goes away with the panel.
    Q_INVOKABLE void quitAfter(double seconds) override;
    bool isQuitPending() const { return m_quitWork.isPending(); }

    // Tears the panel window down and builds it again, through what the application delegate
    // set (nothing without one). Callers inside the panel defer it to a later turn of the event
    // loop, since the window they are shown in goes.
    void setWindowRebuilder(std::function<void()> rebuild) { m_rebuildWindows = std::move(rebuild); }
    void rebuildApplicationWindows() override;

    // A now-playing view appeared or disappeared.
    void beginMusicView();
    void endMusicView();

    bool showNotchActivity() const { return m_showNotchActivity; }
    bool showMusicStatus() const { return m_showMusicStatus; }
    bool showMeetingStatus() const { return m_showMeetingStatus; }
    bool showReminderStatus() const { return m_showReminderStatus; }
    bool showBatteryStatus() const { return m_showBatteryStatus; }
    // Each assignment, also of the current value, writes the user default and applies the rules;
    // observers hear only real changes.
    void setShowNotchActivity(bool on);
    void setShowMusicStatus(bool on);
    void setShowMeetingStatus(bool on);
    void setShowReminderStatus(bool on);
    void setShowBatteryStatus(bool on);

    const std::optional<ReminderItem>& dueReminder() const { return m_dueReminder; }
    std::optional<int> lowBatteryPercent() const { return m_lowBatteryPercent; }
    std::optional<int> pluggedInPercent() const { return m_pluggedInPercent; }

    // State the rules keep, for the tests.
    bool isRefreshTimerRunning() const { return m_activityTimer.isPending(); }
    bool isPowerMonitoring() const { return m_powerMonitoring; }
    int musicViewCount() const { return m_musicViewCount; }

signals:
    void reducesMotionChanged();
    void showNotchActivityChanged();
    void showMusicStatusChanged();
    void showMeetingStatusChanged();
    void showReminderStatusChanged();
    void showBatteryStatusChanged();
    void dueReminderChanged();
    void lowBatteryPercentChanged();
    void pluggedInPercentChanged();

private:
    PanelPage describe(Tool tool);
    void describePages();
    void setFlag(bool& flag, const char* key, bool on, void (AppServices::*changed)());
    void setPowerMonitoring(bool on);
    void showPluggedIn(int percent);
    void setDueReminder(const std::optional<ReminderItem>& reminder);
    void setLowBatteryPercent(std::optional<int> percent);
    void setPluggedInPercent(std::optional<int> percent);

    QVariant dueReminderValue() const;
    QVariant lowBatteryPercentValue() const;
    QVariant pluggedInPercentValue() const;

    Platform& m_platform;
    Scheduler& m_scheduler;
    const Clock& m_clock;
    UserDefaults& m_defaults;
    PowerSupply& m_power;

    ToolSettings* m_tools;
    QHash<Tool, ToolSession*> m_toolSessions;
    ToolSession* m_searchSession;
    ClipboardService* m_clipboard;
    NowPlayingService* m_nowPlaying;
    TimerService* m_timers;
    TodoService* m_todos;
    SystemService* m_system;
    CameraService* m_camera;
    NotesService* m_notes;
    ShortcutsService* m_shortcuts;
    TeleprompterService* m_teleprompter;
    CaptureService* m_capture;
    ShelfActions* m_shelfActions;
    AppCatalog* m_apps;
    Onboarding* m_onboarding;
    HotKeys* m_hotKeys;
    LaunchAtLogin* m_launchAtLogin;
    UpdaterService* m_updater;
    std::unique_ptr<RestartAlert> m_restartAlert;
    LanguageSwitch* m_languages = nullptr;
    CalendarService* m_calendar;
    RemindersService* m_reminders;
    WebClient* m_web;
    WeatherService* m_weather;
    StocksService* m_stocks;
    CurrencyService* m_currency;
    EmojiService* m_emoji;

    bool m_showNotchActivity;
    bool m_showMusicStatus;
    bool m_showMeetingStatus;
    bool m_showReminderStatus;
    bool m_showBatteryStatus;
    std::optional<ReminderItem> m_dueReminder;
    std::optional<int> m_lowBatteryPercent;
    std::optional<int> m_pluggedInPercent;
    bool m_powerMonitoring = false;
    std::optional<bool> m_lastOnACPower;
    ScheduledWork m_pluggedInTask;
    QMetaObject::Connection m_toolsObserver;
    QMetaObject::Connection m_powerObserver;
    ScheduledWork m_activityTimer;
    std::function<void()> m_quit;
    ScheduledWork m_quitWork;
    std::function<void()> m_rebuildWindows;
    bool m_started = false;
    int m_musicViewCount = 0;
    std::array<PanelPage, Tool::count> m_toolPages;
    PanelPage m_settingsPage;
    PanelPage m_searchPage;
    PanelPage m_onboardingPage;
};
