#include "TestPanel.hpp"

#include "Clock.hpp"
#include "shell/LanguageSwitch.hpp"
#include "shell/ToolSettings.hpp"
#include "shell/ToolSettingsStore.hpp"
#include "shell/UpdaterService.hpp"
#include "tools/information/CameraService.hpp"
#include "tools/information/SystemService.hpp"
#include "tools/planning/CalendarService.hpp"
#include "tools/planning/ReminderItem.hpp"
#include "tools/planning/RemindersService.hpp"
#include "tools/planning/TimerService.hpp"

#include <QCoreApplication>
#include <QVariantMap>

TestServices::TestServices()
    : defaults(folder.filePath(QStringLiteral("defaults.conf"))), scheduler(Clock::system().now())
{
    // The web services reach no server from tests: no address they are given may be reached.
    for (const char* key : {"weatherForecastURL", "weatherGeocodingURL", "stocksURL", "exchangeRatesURL"})
        defaults.setValue(QString::fromLatin1(key), QStringLiteral("about:blank"));
    AppServices::Parts parts;
    parts.scheduler = &scheduler;
    parts.clock = &scheduler;
    parts.defaults = &defaults;
    parts.toolStore = std::make_unique<MemoryToolSettingsStore>();
    parts.clipboard = clipboard = new FakeClipboardService;
    parts.timers = timers = new TimerService(platform.audio, platform.sounds, TimerService::Parts{&scheduler, &timerClock});
    parts.capture = capture = new FakeCaptureService;
    parts.calendar = calendar = new CalendarService(platform.calendars, CalendarService::Options{&scheduler, {}, &queue});
    RemindersService::Options reminderOptions;
    reminderOptions.queue = &queue;
    reminderOptions.clock = &scheduler;
    parts.reminders = reminders = new RemindersService(platform.calendars, std::move(reminderOptions));
    parts.nowPlaying = nowPlaying = new FakeNowPlayingService(&platform.applications);
    parts.system = new SystemService(platform.host, platform.power, scheduler, scheduler);
    parts.notes = notes = new FakeNotesService;
    parts.camera = new CameraService(platform.cameraDevice, &queue);
    auto fakeUpdater = std::make_unique<FakeSoftwareUpdater>();
    updater = fakeUpdater.get();
    parts.updater = new UpdaterService(std::move(fakeUpdater));
    parts.languages = new LanguageSwitch(defaults, scheduler, restartPrompt, [] { return QStringList{"en"}; });
    parts.quit = [this] { ++quits; };
    services = std::make_unique<AppServices>(platform, std::move(parts));
    services->onboarding()->setPresented(false);
}

TestServices::~TestServices() = default;

TestPanel::TestPanel(QObject* parent) : QObject(parent)
{
    panelServices.appServices = services();

    NotchEnvironment environment;
    environment.services = &panelServices;
    environment.pointer = &platform.pointer;
    environment.scheduler = &scheduler;
    environment.clock = &scheduler;
    environment.monitors = &monitors;
    environment.isEditingText = [] { return false; };
    m_vm = std::make_unique<NotchViewModel>(std::move(environment), 0);
    m_vm->setScreenRect(QRectF(0, 0, 900, 600));
    // The panel's settings are kept in the support folder; every test panel starts regular-sized.
    m_vm->setLargePanel(false);
    m_vm->setDeviceNotchRect(QRectF(360, 0, 180, 32));
}

void TestPanel::setOptionHeld(bool held)
{
    m_optionHeld = held;
    emit platform.input.modifiersChanged(held);
}

TestPanel::~TestPanel()
{
    m_vm.reset();
}

ToolSettings* TestPanel::tools() const
{
    return services()->tools();
}

QRectF TestPanel::notchRect() const
{
    return m_vm->deviceNotchRect();
}

void TestPanel::setNotchRect(const QRectF& rect)
{
    m_vm->setDeviceNotchRect(rect);
}

void TestPanel::componentComplete()
{
    m_complete = true;
    apply();
}

void TestPanel::apply()
{
    if (!m_complete)
        return;
    for (const QString& name : std::as_const(m_disabled)) {
        if (const auto tool = Tool::fromRawValue(name))
            tools()->setEnabled(*tool, false);
    }
    if (const auto tool = Tool::fromRawValue(m_selected)) {
        tools()->setEnabled(*tool, true);
        tools()->select(*tool);
    }
    if (m_opened) {
        if (m_vm->status() != NotchViewModel::Status::opened)
            m_vm->notchOpen(NotchViewModel::OpenReason::hotkey);
    } else if (m_vm->status() == NotchViewModel::Status::opened) {
        m_vm->notchClose();
    }
    if (m_popping != (m_vm->status() == NotchViewModel::Status::popping) && !m_opened) {
        // The pointer rests on the closed notch (or leaves it).
        const QPointF point = m_popping ? m_vm->deviceNotchRect().center() : QPointF(5, 500);
        platform.pointer.position = point;
        platform.input.moveTo(point);
    }
    m_vm->setContentType(NotchViewModel::contentTypeFromRaw(m_contentType));
    m_vm->setPinned(m_pinned);
    if (!m_notice.isEmpty() && !m_vm->notice())
        m_vm->showNotice(m_notice, tools()->selectedTool());
}

QString TestPanel::selected() const
{
    return tools()->selectedTool().rawValue();
}

void TestPanel::setSelected(const QString& rawValue)
{
    m_selected = rawValue;
    apply();
}

void TestPanel::setDisabled(const QStringList& rawValues)
{
    m_disabled = rawValues;
    apply();
}

bool TestPanel::opened() const
{
    return m_vm->status() == NotchViewModel::Status::opened;
}

void TestPanel::setOpened(bool opened)
{
    m_opened = opened;
    if (!opened)
        m_contentType = 0;
    apply();
}

bool TestPanel::popping() const
{
    return m_vm->status() == NotchViewModel::Status::popping;
}

void TestPanel::setPopping(bool popping)
{
    m_popping = popping;
    apply();
}

int TestPanel::contentType() const
{
    return int(m_vm->contentType());
}

void TestPanel::setContentType(int contentType)
{
    m_contentType = contentType;
    apply();
}

bool TestPanel::pinned() const
{
    return m_vm->isPinned();
}

void TestPanel::setPinned(bool pinned)
{
    m_pinned = pinned;
    apply();
}

bool TestPanel::largePanel() const
{
    return m_vm->largePanel();
}

void TestPanel::setLargePanel(bool large)
{
    m_vm->setLargePanel(large);
}

bool TestPanel::onboardingShown() const
{
    return services()->onboarding()->isPresented();
}

void TestPanel::setOnboardingShown(bool shown)
{
    services()->onboarding()->setPresented(shown);
}

void TestPanel::setNotice(const QString& text)
{
    m_notice = text;
    apply();
}

void TestPanel::setLowBatteryPercent(const QVariant& percent)
{
    m_lowBattery = percent;
    platform.power.reading = BatteryReading{percent.toDouble() / 100.0, false};
    services()->setShowBatteryStatus(true);
    services()->refreshActivity();
}

void TestPanel::setPluggedInPercent(const QVariant& percent)
{
    m_pluggedIn = percent;
    // On its own power first, then external power returns while the container follows it.
    platform.power.reading = BatteryReading{percent.toDouble() / 100.0, false};
    services()->setShowBatteryStatus(true);
    services()->start();
    services()->refreshActivity();
    platform.power.change(BatteryReading{percent.toDouble() / 100.0, true});
}

void TestPanel::setDueReminder(const QVariant& reminder)
{
    m_dueReminder = reminder;
    const QVariantMap fields = reminder.toMap();
    CalendarStoreReminder item;
    item.identifier = QStringLiteral("reminder");
    item.title = fields.value(QStringLiteral("title")).toString();
    item.due = scheduler.now() + fields.value(QStringLiteral("dueIn")).toDouble();
    platform.calendars.storedReminders = {item};
    test.reminders->reload();
    services()->setShowReminderStatus(true);
    services()->refreshActivity();
}

QVariant TestPanel::timer() const
{
    return test.timers->property("timer");
}

void TestPanel::setTimer(const QVariant& timer)
{
    TimerService& timers = *test.timers;
    timers.reset();
    if (timer.metaType() != QMetaType::fromType<PomodoroTimer>())
        return;
    const auto& wanted = *static_cast<const PomodoroTimer*>(timer.constData());
    while (timers.timer().phase != wanted.phase && timers.timer().phase != PomodoroPhase::shortBreak)
        timers.skip();
    if (wanted.status != PomodoroTimer::Status::running)
        return;
    // The value was made against the wall clock; the timer starts that long before virtual now.
    const double gone = wanted.config.duration(wanted.phase) - wanted.remaining(Clock::system().now());
    test.timerClock.shift = -gone;
    timers.toggle();
    test.timerClock.shift = 0;
}

QVariant TestPanel::upcomingEvent() const
{
    return test.calendar->property("upcomingEvent");
}

void TestPanel::setUpcomingEvent(const QVariant& event)
{
    const QVariantMap fields = event.toMap();
    CalendarStoreEvent stored;
    stored.identifier = QStringLiteral("event");
    stored.title = fields.value(QStringLiteral("title")).toString();
    stored.start = Date::fromDateTime(fields.value(QStringLiteral("start")).toDateTime());
    stored.end = stored.start + 1800;
    stored.isAllDay = fields.value(QStringLiteral("isAllDay")).toBool();
    platform.calendars.storedEvents = {stored};
    // Meetings are off by default.
    services()->setShowMeetingStatus(true);
    test.calendar->setMonitorsUpcoming(true);
    test.calendar->refreshUpcoming();
}

QVariant TestPanel::track() const
{
    return test.nowPlaying->trackValue();
}

void TestPanel::setTrack(const QVariant& track)
{
    test.nowPlaying->set(track);
}

void TestPanel::setAvailableVersion(const QString& version)
{
    m_availableVersion = version;
    AvailableUpdate update;
    update.version = version;
    update.displayVersion = version;
    // Found by a scheduled check while the user was elsewhere: kept as a reminder.
    test.updater->findUpdate(update, false, false);
    QCoreApplication::processEvents();
}
