#include "platform/linux/LinuxPlatform.hpp"

#include "platform/ApplicationDirectory.hpp"
#include "platform/FrontmostApplication.hpp"
#include "platform/Pasteboard.hpp"
#include "platform/SyntheticInput.hpp"
#include "platform/TextRecognizer.hpp"
#include "Clock.hpp"
#include "platform/linux/ChimeSystemSounds.hpp"
#include "platform/linux/DesktopEntryIndex.hpp"
#include "platform/linux/DesktopEntryWatch.hpp"
#include "platform/linux/FeedSoftwareUpdater.hpp"
#include "platform/linux/LinuxCalendarStore.hpp"
#include "platform/linux/LinuxCamera.hpp"
#include "platform/linux/LinuxDesktopActions.hpp"
#include "platform/linux/LinuxHostStatistics.hpp"
#include "platform/linux/LinuxPowerSupply.hpp"
#include "platform/linux/LinuxReverseGeocoder.hpp"
#include "platform/linux/LinuxRunningApplications.hpp"
#include "platform/linux/LinuxSharing.hpp"
#include "platform/linux/PortalMotionPreference.hpp"
#include "platform/linux/LogindDesktopSession.hpp"
#include "platform/linux/PositioningLocationFetcher.hpp"
#include "platform/linux/PulseAudioOutput.hpp"
#include "platform/linux/PulseConnection.hpp"
#include "platform/linux/ScriptFolderShortcuts.hpp"
#include "platform/linux/X11DigitKeys.hpp"
#include "platform/linux/X11GlobalHotKeys.hpp"
#include "platform/linux/X11GlobalInput.hpp"
#include "platform/linux/X11PanelWindowSystem.hpp"
#include "platform/linux/X11PointerState.hpp"
#include "platform/linux/X11RegionGrabber.hpp"
#include "platform/linux/TesseractTextRecognizer.hpp"
#include "platform/linux/TimerfdWallClockWatch.hpp"
#include "platform/linux/X11FrontmostApplication.hpp"
#include "platform/linux/X11Pasteboard.hpp"
#include "platform/linux/XTestSyntheticInput.hpp"
#include "platform/linux/XdgApplicationDirectory.hpp"
#include "platform/linux/XdgApplications.hpp"
#include "platform/linux/XdgAutostartEntry.hpp"

#include <QDir>
#include <QLocale>

namespace {
// Stand-ins where the display cannot be reached: no application in front, no keystrokes.
class NoFrontmostApplication final : public FrontmostApplication {
public:
    std::optional<AppProcess> current() const override { return std::nullopt; }
    bool isTerminated(const AppProcess& app) const override { return LinuxRunningApplications::processHasEnded(app.processId); }
    bool activate(const AppProcess&) override { return false; }
};

class NoSyntheticInput final : public SyntheticInput {
public:
    bool isTrusted() const override { return false; }
    bool refresh() override { return false; }
    bool post(const Keystroke&, qint64) override { return false; }
};
} // namespace

LinuxPlatform::LinuxPlatform(Context context) : m_context(std::move(context))
{
    Q_ASSERT(m_context.scheduler);
}

// The platform goes as the process ends.
LinuxPlatform::~LinuxPlatform()
{
    if (m_calendars)
        m_calendars->leaveCacheToProcessEnd();
}

PowerSupply& LinuxPlatform::powerSupply()
{
    if (!m_power)
        m_power = std::make_unique<LinuxPowerSupply>();
    return *m_power;
}

HostStatistics& LinuxPlatform::hostStatistics()
{
    if (!m_hostStatistics)
        m_hostStatistics = std::make_unique<LinuxHostStatistics>();
    return *m_hostStatistics;
}

Camera& LinuxPlatform::camera()
{
    if (!m_camera)
        m_camera = std::make_unique<LinuxCamera>();
    return *m_camera;
}

InstalledApplications& LinuxPlatform::installedApplications()
{
    if (!m_applications)
        m_applications = std::make_unique<XdgApplications>();
    return *m_applications;
}

RunningApplications& LinuxPlatform::runningApplications()
{
    if (!m_running)
        m_running = std::make_unique<LinuxRunningApplications>();
    return *m_running;
}

std::unique_ptr<SoftwareUpdater> LinuxPlatform::makeSoftwareUpdater()
{
    return std::make_unique<FeedSoftwareUpdater>(m_context.updaterSettings, *m_context.scheduler,
                                                 m_context.applicationName, m_context.version);
}

GlobalHotKeys* LinuxPlatform::globalHotKeys()
{
    if (!m_hotKeysTried) {
        m_hotKeysTried = true;
        m_hotKeys = X11GlobalHotKeys::create();
    }
    return m_hotKeys.get();
}

namespace {
// Without a display: each digit's key types the digit.
class DigitsOnly final : public DigitKeys {
public:
    QString unshifted(int digit) const override { return QString::number(digit); }
};
} // namespace

DigitKeys& LinuxPlatform::digitKeys()
{
    if (!m_digitKeys) {
        m_digitKeys = X11DigitKeys::create();
        if (!m_digitKeys)
            m_digitKeys = std::make_unique<DigitsOnly>();
    }
    return *m_digitKeys;
}

GlobalInput* LinuxPlatform::globalInput()
{
    if (!m_inputTried) {
        m_inputTried = true;
        m_input = X11GlobalInput::create();
    }
    return m_input.get();
}

PointerState& LinuxPlatform::pointerState()
{
    if (!m_pointer)
        m_pointer = std::make_unique<X11PointerState>();
    return *m_pointer;
}

PanelWindowSystem& LinuxPlatform::panelWindowSystem()
{
    if (!m_windows)
        m_windows = std::make_unique<X11PanelWindowSystem>();
    return *m_windows;
}

DesktopEntryIndex& LinuxPlatform::desktopEntries()
{
    if (!m_desktopEntries) {
        const XdgApplications::Options options = XdgApplications::fromEnvironment();
        m_desktopEntries = std::make_unique<DesktopEntryIndex>(options);
        // Programs installed while this one runs are known by their entries from then on.
        m_desktopEntryWatch = std::make_unique<DesktopEntryWatch>(*m_desktopEntries, options.dataDirectories);
    }
    return *m_desktopEntries;
}

Pasteboard& LinuxPlatform::pasteboard()
{
    if (!m_pasteboard)
        m_pasteboard = std::make_unique<X11Pasteboard>();
    return *m_pasteboard;
}

FrontmostApplication& LinuxPlatform::frontmostApplication()
{
    if (!m_frontmost) {
        m_frontmost = X11FrontmostApplication::create(desktopEntries());
        if (!m_frontmost)
            m_frontmost = std::make_unique<NoFrontmostApplication>();
    }
    return *m_frontmost;
}

SyntheticInput& LinuxPlatform::syntheticInput()
{
    if (!m_keystrokes) {
        m_keystrokes = XTestSyntheticInput::create(frontmostApplication());
        if (!m_keystrokes)
            m_keystrokes = std::make_unique<NoSyntheticInput>();
    }
    return *m_keystrokes;
}

TextRecognizer& LinuxPlatform::textRecognizer()
{
    if (!m_recognizer)
        m_recognizer = std::make_unique<TesseractTextRecognizer>(QLocale().uiLanguages());
    return *m_recognizer;
}

ApplicationDirectory& LinuxPlatform::applicationDirectory()
{
    if (!m_applicationDirectory)
        m_applicationDirectory =
            std::make_unique<XdgApplicationDirectory>(desktopEntries(), XdgApplications::fromEnvironment().dataDirectories);
    return *m_applicationDirectory;
}

PulseConnection& LinuxPlatform::soundServer()
{
    if (!m_soundServer)
        m_soundServer = std::make_unique<PulseConnection>();
    return *m_soundServer;
}

AudioOutput& LinuxPlatform::audioOutput()
{
    if (!m_audioOutput)
        m_audioOutput = std::make_unique<PulseAudioOutput>(soundServer());
    return *m_audioOutput;
}

SystemSounds& LinuxPlatform::systemSounds()
{
    if (!m_systemSounds)
        m_systemSounds = std::make_unique<ChimeSystemSounds>(soundServer());
    return *m_systemSounds;
}

CalendarStore& LinuxPlatform::calendarStore()
{
    if (!m_calendars) {
        LinuxCalendarStore::Options options;
        options.scheduler = m_context.scheduler;
        options.clock = &Clock::system();
        options.settings = m_context.calendarSettings;
        const QString home = QDir::homePath();
        QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
        if (dataHome.isEmpty())
            dataHome = QDir(home).filePath(QStringLiteral(".local/share"));
        options.detectedPaths = LinuxCalendarStore::commonPaths(home, dataHome);
        m_calendars = std::make_unique<LinuxCalendarStore>(std::move(options));
    }
    return *m_calendars;
}

DesktopActions& LinuxPlatform::desktopActions()
{
    if (!m_desktopActions)
        m_desktopActions = std::make_unique<LinuxDesktopActions>();
    return *m_desktopActions;
}

Sharing& LinuxPlatform::sharing()
{
    if (!m_sharing)
        m_sharing = std::make_unique<LinuxSharing>();
    return *m_sharing;
}

RegionGrabber& LinuxPlatform::regionGrabber()
{
    if (!m_regionGrabber)
        m_regionGrabber = std::make_unique<X11RegionGrabber>();
    return *m_regionGrabber;
}

LocationFetcher& LinuxPlatform::locationFetcher()
{
    if (!m_location)
        m_location = std::make_unique<PositioningLocationFetcher>();
    return *m_location;
}

ReverseGeocoder& LinuxPlatform::reverseGeocoder()
{
    if (!m_geocoder)
        m_geocoder = std::make_unique<LinuxReverseGeocoder>();
    return *m_geocoder;
}

MotionPreference& LinuxPlatform::motionPreference()
{
    if (!m_motion)
        m_motion = std::make_unique<PortalMotionPreference>();
    return *m_motion;
}

DesktopSession& LinuxPlatform::desktopSession()
{
    if (!m_session)
        m_session = std::make_unique<LogindDesktopSession>();
    return *m_session;
}

WallClockWatch& LinuxPlatform::wallClockWatch()
{
    if (!m_clockWatch)
        m_clockWatch = std::make_unique<TimerfdWallClockWatch>();
    return *m_clockWatch;
}

LoginItem& LinuxPlatform::loginItem()
{
    if (!m_loginItem)
        m_loginItem = std::make_unique<XdgAutostartEntry>(m_context.autostartFile, m_context.loginCommand);
    return *m_loginItem;
}

ShortcutRunner& LinuxPlatform::shortcutRunner()
{
    if (!m_shortcuts)
        m_shortcuts = std::make_unique<ScriptFolderShortcuts>(m_context.shortcutsFolder);
    return *m_shortcuts;
}
