#pragma once

#include "Scheduler.hpp"
#include "platform/CalendarStore.hpp"
#include "platform/Platform.hpp"
#include "platform/SoftwareUpdater.hpp"

#include <QString>
#include <QStringList>

#include <memory>

class DesktopEntryIndex;
class DesktopEntryWatch;
class ChimeSystemSounds;
class LinuxCalendarStore;
class LinuxCamera;
class LinuxDesktopActions;
class LinuxHostStatistics;
class LinuxPowerSupply;
class LinuxReverseGeocoder;
class LinuxRunningApplications;
class LinuxSharing;
class PositioningLocationFetcher;
class PulseAudioOutput;
class PulseConnection;
class ScriptFolderShortcuts;
class XdgAutostartEntry;
class PortalMotionPreference;
class LogindDesktopSession;
class TimerfdWallClockWatch;
class X11GlobalHotKeys;
class DigitKeys;
class X11GlobalInput;
class X11RegionGrabber;
class XdgApplications;

// The desktop facilities on Linux: X11 through xcb for keys, pointer and the panel window,
// UPower (or sysfs) for power, desktop entries for applications, /proc for processes, a
// PulseAudio connection of the program's own (libpulse, on a thread of its own) for sound.
// Each is made on first use, on the main thread, and lives as long as the platform.
class LinuxPlatform final : public Platform {
public:
    // What the Linux facilities take from the application.
    struct Context {
        Scheduler* scheduler = nullptr; // required: timed work of the update check
        QString applicationName;        // shown in the update messages
        QString version;                // compared with the update feed
        SoftwareUpdaterSettings updaterSettings;
        CalendarStoreSettings calendarSettings; // where the calendar consent and places are kept
        QString shortcutsFolder;        // the folder of the user's shortcut scripts
        QString autostartFile;          // the desktop entry that starts the program at login
        QStringList loginCommand;       // what that entry runs
    };

    explicit LinuxPlatform(Context context);
    ~LinuxPlatform() override;

    PowerSupply& powerSupply() override;
    HostStatistics& hostStatistics() override;
    Camera& camera() override;
    InstalledApplications& installedApplications() override;
    RunningApplications& runningApplications() override;
    std::unique_ptr<SoftwareUpdater> makeSoftwareUpdater() override;
    GlobalHotKeys* globalHotKeys() override;
    DigitKeys& digitKeys() override;
    GlobalInput* globalInput() override;
    PointerState& pointerState() override;
    PanelWindowSystem& panelWindowSystem() override;
    Pasteboard& pasteboard() override;
    FrontmostApplication& frontmostApplication() override;
    SyntheticInput& syntheticInput() override;
    TextRecognizer& textRecognizer() override;
    ApplicationDirectory& applicationDirectory() override;
    AudioOutput& audioOutput() override;
    SystemSounds& systemSounds() override;
    CalendarStore& calendarStore() override;
    DesktopActions& desktopActions() override;
    Sharing& sharing() override;
    RegionGrabber& regionGrabber() override;
    LocationFetcher& locationFetcher() override;
    ReverseGeocoder& reverseGeocoder() override;
    ShortcutRunner& shortcutRunner() override;
    LoginItem& loginItem() override;
    MotionPreference& motionPreference() override;
    DesktopSession& desktopSession() override;
    WallClockWatch& wallClockWatch() override;

private:
    PulseConnection& soundServer();

    Context m_context;
    std::unique_ptr<LinuxPowerSupply> m_power;
    std::unique_ptr<LinuxHostStatistics> m_hostStatistics;
    std::unique_ptr<LinuxCamera> m_camera;
    std::unique_ptr<XdgApplications> m_applications;
    std::unique_ptr<LinuxRunningApplications> m_running;
    std::unique_ptr<X11GlobalHotKeys> m_hotKeys;
    bool m_hotKeysTried = false;
    std::unique_ptr<DigitKeys> m_digitKeys;
    std::unique_ptr<X11GlobalInput> m_input;
    bool m_inputTried = false;
    std::unique_ptr<PointerState> m_pointer;
    std::unique_ptr<PanelWindowSystem> m_windows;
    std::unique_ptr<DesktopEntryIndex> m_desktopEntries;
    std::unique_ptr<DesktopEntryWatch> m_desktopEntryWatch; // ends before the index it refreshes
    std::unique_ptr<Pasteboard> m_pasteboard;
    std::unique_ptr<FrontmostApplication> m_frontmost;
    std::unique_ptr<SyntheticInput> m_keystrokes;
    std::unique_ptr<TextRecognizer> m_recognizer;
    std::unique_ptr<ApplicationDirectory> m_applicationDirectory;
    DesktopEntryIndex& desktopEntries();
    // Declared before the sounds that play over it, so it ends after them.
    std::unique_ptr<PulseConnection> m_soundServer;
    std::unique_ptr<PulseAudioOutput> m_audioOutput;
    std::unique_ptr<ChimeSystemSounds> m_systemSounds;
    std::unique_ptr<LinuxCalendarStore> m_calendars;
    std::unique_ptr<LinuxDesktopActions> m_desktopActions;
    std::unique_ptr<LinuxSharing> m_sharing;
    std::unique_ptr<X11RegionGrabber> m_regionGrabber;
    std::unique_ptr<PositioningLocationFetcher> m_location;
    std::unique_ptr<LinuxReverseGeocoder> m_geocoder;
    std::unique_ptr<ScriptFolderShortcuts> m_shortcuts;
    std::unique_ptr<XdgAutostartEntry> m_loginItem;
    std::unique_ptr<PortalMotionPreference> m_motion;
    std::unique_ptr<LogindDesktopSession> m_session;
    std::unique_ptr<TimerfdWallClockWatch> m_clockWatch;
};
