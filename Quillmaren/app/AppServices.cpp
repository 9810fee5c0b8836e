#include "app/AppServices.hpp"
#include "shell/QtScheduler.hpp"

#include "app/Relaunch.hpp"
#include "shell/LanguageSwitch.hpp"
#include "shell/RestartAlert.hpp"

#include "clipboard/ClipboardService.hpp"
#include "Clock.hpp"
#include "platform/DesktopSession.hpp"
#include "platform/MotionPreference.hpp"
#include "platform/Platform.hpp"
#include "platform/PowerSupply.hpp"
#include "platform/WallClockWatch.hpp"
#include "platform/WebClient.hpp"
#include "settings/LaunchAtLogin.hpp"
#include "shelf/CaptureService.hpp"
#include "shelf/ShelfActions.hpp"
#include "shelf/TrayDrop.hpp"
#include "shell/AppCatalog.hpp"
#include "shell/HotKeys.hpp"
#include "shell/Onboarding.hpp"
#include "shell/ToolSession.hpp"
#include "shell/ToolSettings.hpp"
#include "shell/ToolSettingsStore.hpp"
#include "shell/UpdaterService.hpp"
#include "storage/PersistWriter.hpp"
#include "storage/UserDefaults.hpp"
#include "tools/information/CameraService.hpp"
#include "tools/information/CurrencyService.hpp"
#include "tools/information/EmojiService.hpp"
#include "tools/information/NowPlayingService.hpp"
#include "tools/information/StocksService.hpp"
#include "tools/information/SystemService.hpp"
#include "tools/information/WeatherService.hpp"
#include "tools/planning/CalendarService.hpp"
#include "tools/planning/NoiseEngine.hpp"
#include "tools/planning/NotesService.hpp"
#include "tools/planning/RemindersService.hpp"
#include "tools/planning/ShortcutsService.hpp"
#include "tools/planning/TeleprompterService.hpp"
#include "tools/planning/TimerService.hpp"
#include "tools/planning/TodoService.hpp"

#include <QCoreApplication>
#include <QPointer>

#include <cmath>

namespace {
// Takes ownership of a handed-in object, or makes the production one.
template <typename T, typename Make>
T* adopt(T* given, QObject* owner, Make make)
{
    T* object = given ? given : make();
    object->setParent(owner);
    return object;
}

int wholePercent(double fraction)
{
    return static_cast<int>(std::round(fraction * 100.0)); // halves away from zero
}

// A flag stored as a Boolean: absent or not a Boolean reads as true.
bool storedFlag(const UserDefaults& defaults, const char* key)
{
    return defaults.boolValue(QString::fromLatin1(key), true);
}
} // namespace

AppServices::AppServices(Platform& platform, QObject* parent) : AppServices(platform, Parts{}, parent) {}

AppServices::AppServices(Platform& platform, Parts parts, QObject* parent)
    : QObject(parent),
      m_platform(platform),
      m_scheduler(parts.scheduler ? *parts.scheduler : QtScheduler::main()),
      m_clock(parts.clock ? *parts.clock : Clock::system()),
      m_defaults(parts.defaults ? *parts.defaults : UserDefaults::standard()),
      m_power(platform.powerSupply()),
      m_quit(parts.quit ? std::move(parts.quit) : [] { App::endProgram(); })
{
    m_tools = new ToolSettings(parts.toolStore ? std::move(parts.toolStore)
                                               : std::make_unique<ConfigToolSettingsStore>(),
                               this);
    for (Tool tool : Tool::allCases())
        m_toolSessions.insert(tool, new ToolSession(this));
    m_searchSession = new ToolSession(this);

    m_clipboard = adopt(parts.clipboard, this, [this, &platform] {
        ClipboardService::Options options;
        options.scheduler = &m_scheduler;
        options.clock = &m_clock;
        options.defaults = &m_defaults;
        return new ClipboardService({platform.pasteboard(), platform.frontmostApplication(), platform.syntheticInput(),
                                     platform.textRecognizer(), platform.applicationDirectory()},
                                    std::move(options));
    });
    m_nowPlaying = adopt(parts.nowPlaying, this, [&platform] {
        NowPlayingService::Settings settings;
        settings.applications = &platform.installedApplications();
        return new NowPlayingService(settings);
    });
    m_timers = adopt(parts.timers, this, [this, &platform] {
        return new TimerService(platform.audioOutput(), platform.systemSounds(), {&m_scheduler, &m_clock});
    });
    m_todos = adopt(parts.todos, this, [this] { return new TodoService({&m_scheduler, &m_clock}); });
    m_system = adopt(parts.system, this, [this, &platform] { return new SystemService(platform.hostStatistics(), m_power); });
    m_camera = adopt(parts.camera, this, [&platform] { return new CameraService(platform.camera()); });
    m_notes = adopt(parts.notes, this, [this] { return new NotesService({&m_scheduler}); });
    m_shortcuts = adopt(parts.shortcuts, this,
                        [this, &platform] { return new ShortcutsService(platform.shortcutRunner(), {&m_clock}); });
    m_teleprompter = adopt(parts.teleprompter, this, [this] { return new TeleprompterService({&m_clock, &m_scheduler}); });
    m_capture = adopt(parts.capture, this, [&platform] {
        return new CaptureService({platform.regionGrabber(), platform.textRecognizer(), platform.pasteboard(),
                                   platform.systemSounds()},
                                  {});
    });
    ShelfActions::Parts shelfParts;
    shelfParts.desktop = &platform.desktopActions();
    shelfParts.sharing = &platform.sharing();
    shelfParts.scheduler = &m_scheduler;
    m_shelfActions = new ShelfActions(std::move(shelfParts), this);
    m_apps = new AppCatalog(platform.installedApplications(), m_clock, {}, this);
    m_onboarding = new Onboarding(m_defaults, this);
    m_hotKeys = new HotKeys(platform.globalHotKeys(), m_defaults, &m_scheduler, this);
    m_launchAtLogin = new LaunchAtLogin(platform.loginItem(), PersistWriter::shared(), this);
    connect(&platform.motionPreference(), &MotionPreference::reducesMotionChanged, this,
            &AppServices::reducesMotionChanged);
    m_updater = adopt(parts.updater, this, [&platform] { return new UpdaterService(platform.makeSoftwareUpdater()); });

    m_languages = parts.languages;
    if (!m_languages) {
        m_restartAlert = std::make_unique<RestartAlert>([] { App::relaunch(); });
        m_languages = new LanguageSwitch(m_defaults, m_scheduler, *m_restartAlert, LanguageSwitch::systemUILanguages);
        // Before any view is built, so the first texts are already in the user's language, and
        // its dates and times too.
        m_languages->installAtLaunch();
        if (const std::optional<QLocale> own = m_languages->ownLocale())
            QLocale::setDefault(*own);
    }
    m_languages->setParent(this);

    m_showNotchActivity = storedFlag(m_defaults, "showNotchActivity");
    m_showMusicStatus = storedFlag(m_defaults, "showMusicStatus");
    m_showMeetingStatus = m_defaults.boolValue(QStringLiteral("showMeetingStatus"), false);
    m_showReminderStatus = storedFlag(m_defaults, "showReminderStatus");
    m_showBatteryStatus = storedFlag(m_defaults, "showBatteryStatus");

    m_calendar = adopt(parts.calendar, this, [&platform, this] {
        return new CalendarService(platform.calendarStore(), CalendarService::Options{&m_clock, {}});
    });
    m_reminders = adopt(parts.reminders, this, [&platform, this] {
        RemindersService::Options options;
        options.clock = &m_clock;
        return new RemindersService(platform.calendarStore(), std::move(options));
    });

    m_web = new WebClient(m_scheduler, this);
    WebServiceContext web;
    web.web = m_web;
    web.scheduler = &m_scheduler;
    web.clock = &m_clock;
    web.defaults = &m_defaults;
    m_weather = adopt(parts.weather, this, [&] {
        auto* weather = new WeatherService(web, platform.locationFetcher(), platform.reverseGeocoder());
        weather->restore();
        return weather;
    });
    m_stocks = adopt(parts.stocks, this, [&] { return new StocksService(web); });
    m_currency = adopt(parts.currency, this, [&] {
        auto* currency = new CurrencyService(web);
        currency->restore();
        return currency;
    });
    m_emoji = adopt(parts.emoji, this, [&] {
        EmojiService::Options options;
        options.scheduler = &m_scheduler;
        return new EmojiService({platform.pasteboard(), platform.frontmostApplication(), platform.syntheticInput()},
                                std::move(options));
    });
    describePages();
}

AppServices::~AppServices()
{
    // The switch holds the restart alert, a member that goes before the children do.
    delete m_languages;
    // The catalogue reads the installed applications until it is gone.
    delete m_apps;
    disconnect(m_toolsObserver);
    disconnect(m_powerObserver);
}

TrayDrop* AppServices::shelf() const
{
    return &TrayDrop::shared();
}

void AppServices::clearShelf()
{
    TrayDrop::shared().removeAll();
}

void AppServices::quitAfter(double seconds)
{
    m_quitWork = m_scheduler.after(seconds, [this] { m_quit(); });
}

bool AppServices::reducesMotion() const
{
    return m_platform.motionPreference().reducesMotion();
}

void AppServices::rebuildApplicationWindows()
{
    if (m_rebuildWindows)
        m_rebuildWindows();
}

void AppServices::start()
{
    if (m_started)
        return;
    m_started = true;
    // Queued, so the new settings are in place when the rules read them.
    m_toolsObserver = connect(m_tools, &ToolSettings::changed, this, &AppServices::updateServices, Qt::QueuedConnection);
    // The main loop's timers count the time that passed, not the wall clock's readings: they stood
    // still while the machine slept, and know nothing of a clock that was set. A timer phase whose
    // end the wall clock passed meanwhile ends on waking, or as soon as the clock was set.
    const auto catchUp = [timers = m_timers] { timers->catchUp(); };
    connect(&m_platform.desktopSession(), &DesktopSession::resumed, m_timers, catchUp);
    connect(&m_platform.wallClockWatch(), &WallClockWatch::clockSet, m_timers, catchUp);
    // The clipboard's wait for its next expiry counts time passed too.
    connect(&m_platform.wallClockWatch(), &WallClockWatch::clockSet, m_clipboard,
            [clipboard = m_clipboard] { clipboard->clockWasSet(); });
    updateServices();
}

void AppServices::updateServices()
{
    if (!m_started)
        return;
    const bool activity = m_showNotchActivity;

    if (m_tools->isEnabled(Tool::clipboard))
        m_clipboard->start();
    else
        m_clipboard->stop();

    if (m_tools->isEnabled(Tool::nowPlaying) && ((activity && m_showMusicStatus) || m_musicViewCount > 0))
        m_nowPlaying->start();
    else
        m_nowPlaying->stop();

    const bool calendarEnabled = m_tools->isEnabled(Tool::calendar);
    m_calendar->setEnabled(calendarEnabled);
    m_reminders->setEnabled(m_tools->isEnabled(Tool::reminders));
    m_calendar->setMonitorsUpcoming(calendarEnabled && activity && m_showMeetingStatus);

    if (activity && m_showReminderStatus)
        m_reminders->reload();

    const bool wantsTimer =
        m_calendar->monitorsUpcoming() || (activity && (m_showReminderStatus || m_showBatteryStatus));
    if (wantsTimer && !m_activityTimer.isPending()) {
        QPointer<AppServices> self(this);
        m_activityTimer = m_scheduler.every(
            activityRefreshInterval,
            [self] {
                if (self)
                    self->refreshActivity();
            },
            activityRefreshTolerance);
    } else if (!wantsTimer) {
        m_activityTimer.cancel();
    }

    setPowerMonitoring(activity && m_showBatteryStatus);
    refreshActivity();
}

void AppServices::refreshActivity()
{
    m_calendar->refreshUpcoming();
    const Date now = m_clock.now();
    const bool activity = m_showNotchActivity;

    std::optional<ReminderItem> due;
    if (activity && m_showReminderStatus && m_reminders->isEnabled()) {
        for (const ReminderItem& reminder : m_reminders->reminders()) {
            if (reminder.due && *reminder.due > now && *reminder.due - now <= upcomingWindow) {
                due = reminder;
                break;
            }
        }
    }
    setDueReminder(due);

    std::optional<SystemService::Battery> battery;
    if (activity && m_showBatteryStatus)
        battery = m_system->readBattery();

    if (battery && !battery->onACPower && battery->fraction <= lowBatteryFraction)
        setLowBatteryPercent(wholePercent(battery->fraction));
    else
        setLowBatteryPercent(std::nullopt);

    if (!battery) {
        m_lastOnACPower.reset();
        m_pluggedInTask.cancel();
        setPluggedInPercent(std::nullopt);
        return;
    }
    if (battery->onACPower && m_lastOnACPower == false)
        showPluggedIn(wholePercent(battery->fraction));
    m_lastOnACPower = battery->onACPower;
}

void AppServices::showPluggedIn(int percent)
{
    setPluggedInPercent(percent);
    QPointer<AppServices> self(this);
    m_pluggedInTask = m_scheduler.after(pluggedInDuration, [self] {
        if (self)
            self->setPluggedInPercent(std::nullopt);
    });
}

void AppServices::setPowerMonitoring(bool on)
{
    if (on == m_powerMonitoring)
        return;
    if (on) {
        if (!m_power.startMonitoring())
            return; // no notifications here; the refresh timer still reads the battery
        m_powerObserver = connect(&m_power, &PowerSupply::changed, this, &AppServices::refreshActivity);
        m_powerMonitoring = true;
    } else {
        disconnect(m_powerObserver);
        m_power.stopMonitoring();
        m_powerMonitoring = false;
    }
}

void AppServices::stop()
{
    m_started = false;
    disconnect(m_toolsObserver);
    m_activityTimer.cancel();
    setPowerMonitoring(false);
    // Calendar reads end while the rest is written.
    m_calendar->stopFetching();
    m_reminders->stopFetching();
    // The tools' own stores are written first: nothing the clipboard still has to do can hold
    // them up when the session gives the quit only a few seconds.
    m_notes->flush();
    m_teleprompter->flush();
    m_todos->flush();
    m_timers->flush();
    m_clipboard->snippets()->flush();
    m_clipboard->finalizeDeletion(ClipboardService::FileRemoval::atOnce);
    m_clipboard->flushHistory();
    m_notes->waitForSaves();
    m_teleprompter->waitForSaves();
    m_clipboard->stop();
    m_nowPlaying->stop();
    m_timers->noise()->stop();
}

void AppServices::beginMusicView()
{
    ++m_musicViewCount;
    updateServices();
}

void AppServices::endMusicView()
{
    m_musicViewCount = std::max(0, m_musicViewCount - 1);
    updateServices();
}

void AppServices::setFlag(bool& flag, const char* key, bool on, void (AppServices::*changed)())
{
    const bool differs = flag != on;
    flag = on;
    m_defaults.setValue(QString::fromLatin1(key), on);
    if (differs)
        emit(this->*changed)();
    updateServices();
}

void AppServices::setShowNotchActivity(bool on)
{
    setFlag(m_showNotchActivity, "showNotchActivity", on, &AppServices::showNotchActivityChanged);
}

void AppServices::setShowMusicStatus(bool on)
{
    setFlag(m_showMusicStatus, "showMusicStatus", on, &AppServices::showMusicStatusChanged);
}

void AppServices::setShowMeetingStatus(bool on)
{
    setFlag(m_showMeetingStatus, "showMeetingStatus", on, &AppServices::showMeetingStatusChanged);
}

void AppServices::setShowReminderStatus(bool on)
{
    setFlag(m_showReminderStatus, "showReminderStatus", on, &AppServices::showReminderStatusChanged);
}

void AppServices::setShowBatteryStatus(bool on)
{
    setFlag(m_showBatteryStatus, "showBatteryStatus", on, &AppServices::showBatteryStatusChanged);
}

void AppServices::setDueReminder(const std::optional<ReminderItem>& reminder)
{
    if (m_dueReminder == reminder)
        return;
    m_dueReminder = reminder;
    emit dueReminderChanged();
}

void AppServices::setLowBatteryPercent(std::optional<int> percent)
{
    if (m_lowBatteryPercent == percent)
        return;
    m_lowBatteryPercent = percent;
    emit lowBatteryPercentChanged();
}

void AppServices::setPluggedInPercent(std::optional<int> percent)
{
    if (m_pluggedInPercent == percent)
        return;
    m_pluggedInPercent = percent;
    emit pluggedInPercentChanged();
}

QVariant AppServices::dueReminderValue() const
{
    return m_dueReminder ? QVariant::fromValue(*m_dueReminder) : QVariant();
}

QVariant AppServices::lowBatteryPercentValue() const
{
    return m_lowBatteryPercent ? QVariant(*m_lowBatteryPercent) : QVariant();
}

QVariant AppServices::pluggedInPercentValue() const
{
    return m_pluggedInPercent ? QVariant(*m_pluggedInPercent) : QVariant();
}
