#pragma once

#include <memory>

class ApplicationDirectory;
class FrontmostApplication;
class AudioOutput;
class CalendarStore;
class Camera;
class DesktopActions;
class DesktopSession;
class DigitKeys;
class GlobalHotKeys;
class GlobalInput;
class HostStatistics;
class InstalledApplications;
class LocationFetcher;
class LoginItem;
class MotionPreference;
class PanelWindowSystem;
class Pasteboard;
class PointerState;
class PowerSupply;
class RegionGrabber;
class ReverseGeocoder;
class RunningApplications;
class Sharing;
class ShortcutRunner;
class SoftwareUpdater;
class SyntheticInput;
class TextRecognizer;
class SystemSounds;
class WallClockWatch;

// Every desktop facility the program takes from the system, one interface each. The Linux
// platform (platform/linux/LinuxPlatform) makes each facility the first time it is asked for and
// keeps it for the life of the platform; tests hand in tests/support/FakePlatform.
//
// The platform is made by the program entry before anything else and outlives the delegate, the
// services container and the panel; they receive it and never name a Linux class themselves.
// Adding a facility: an interface in platform/, an accessor here, its Linux implementation in
// LinuxPlatform and its fake in FakePlatform.
class Platform {
public:
    virtual ~Platform() = default;

    // The battery and external power.
    virtual PowerSupply& powerSupply() = 0;
    // Processor, memory, disk and network counters.
    virtual HostStatistics& hostStatistics() = 0;
    // The camera and its capture session.
    virtual Camera& camera() = 0;
    // The desktop's installed applications (desktop entries).
    virtual InstalledApplications& installedApplications() = 0;
    // Other running instances of this program, for the hand-over at start.
    virtual RunningApplications& runningApplications() = 0;
    // A new update check; its owner starts it (one per process).
    virtual std::unique_ptr<SoftwareUpdater> makeSoftwareUpdater() = 0;
    // System-wide hot keys; null where the display cannot grab keys.
    virtual GlobalHotKeys* globalHotKeys() = 0;
    // What the keys of the digits 1 to 9 type, for the Ctrl+1..9 shortcuts.
    virtual DigitKeys& digitKeys() = 0;
    // System-wide pointer and modifier events; null where the display cannot report them.
    virtual GlobalInput* globalInput() = 0;
    // The pointer's position and buttons, read on demand.
    virtual PointerState& pointerState() = 0;
    // What the panel window needs of the window system (stacking, input region, focus).
    virtual PanelWindowSystem& panelWindowSystem() = 0;
    // The clipboard.
    virtual Pasteboard& pasteboard() = 0;
    // The application in front, and bringing one to the front.
    virtual FrontmostApplication& frontmostApplication() = 0;
    // Keystrokes posted into the application in front.
    virtual SyntheticInput& syntheticInput() = 0;
    // Text in images; safe to use from any thread.
    virtual TextRecognizer& textRecognizer() = 0;
    // Installed applications by identifier: names and a picker.
    virtual ApplicationDirectory& applicationDirectory() = 0;
    // The stream of generated sound behind the focus sounds.
    virtual AudioOutput& audioOutput() = 0;
    // The short alert sounds ("Glass", "Hero", the beep).
    virtual SystemSounds& systemSounds() = 0;
    // The user's calendars and reminders, shared by the calendar and reminders tools.
    virtual CalendarStore& calendarStore() = 0;
    // Opening, revealing and copying files, reading drops and making drags.
    virtual DesktopActions& desktopActions() = 0;
    // The desktop's ways of sending files on.
    virtual Sharing& sharing() = 0;
    // The screen capture the user steers (a region or a window).
    virtual RegionGrabber& regionGrabber() = 0;
    // The machine's position, one fix at a time.
    virtual LocationFetcher& locationFetcher() = 0;
    // The city at a position.
    virtual ReverseGeocoder& reverseGeocoder() = 0;
    // The user's shortcuts, listed and run by the shortcuts page.
    virtual ShortcutRunner& shortcutRunner() = 0;
    // Starting the program at login.
    virtual LoginItem& loginItem() = 0;
    // Whether the desktop has its animations turned off.
    virtual MotionPreference& motionPreference() = 0;
    // The lock screen and the wake-up from sleep.
    virtual DesktopSession& desktopSession() = 0;
    // Settings of the wall clock.
    virtual WallClockWatch& wallClockWatch() = 0;
};
