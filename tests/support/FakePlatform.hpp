#pragma once

#include "FakeApplicationDirectory.hpp"
#include "FakeFrontmostApplication.hpp"
#include "FakeAudioOutput.hpp"
#include "FakeCalendarStore.hpp"
#include "FakeCamera.hpp"
#include "FakeDesktopActions.hpp"
#include "FakeGlobalHotKeys.hpp"
#include "FakeGlobalInput.hpp"
#include "FakeHostStatistics.hpp"
#include "FakeInstalledApplications.hpp"
#include "FakeLocation.hpp"
#include "FakeLoginItem.hpp"
#include "FakeMotionPreference.hpp"
#include "FakeDesktopSession.hpp"
#include "FakeDigitKeys.hpp"
#include "FakePanelWindowSystem.hpp"
#include "FakePasteboard.hpp"
#include "FakePointerState.hpp"
#include "FakePowerSupply.hpp"
#include "FakeRegionGrabber.hpp"
#include "FakeRunningApplications.hpp"
#include "FakeSharing.hpp"
#include "FakeShortcutRunner.hpp"
#include "FakeSoftwareUpdater.hpp"
#include "FakeSyntheticInput.hpp"
#include "FakeTextRecognizer.hpp"
#include "FakeSystemSounds.hpp"
#include "FakeWallClockWatch.hpp"
#include "platform/Platform.hpp"

#include <memory>

// Every desktop facility as a fake that records what it is asked; a test reaches a fake through
// its member and sets it up before handing the platform in. The platform owns the fakes.
// `makeSoftwareUpdater` hands out nothing unless the test put an updater in `nextUpdater`.
class FakePlatform final : public Platform {
public:
    FakePowerSupply power;
    FakeHostStatistics host;
    FakeCamera cameraDevice;
    FakeInstalledApplications applications;
    FakeRunningApplications running;
    FakeGlobalHotKeys hotKeys;
    FakeGlobalInput input;
    FakePointerState pointer;
    FakePanelWindowSystem windows;
    FakePasteboard clipboard;
    FakeFrontmostApplication frontmost;
    FakeSyntheticInput keys;
    FakeTextRecognizer recognizer;
    FakeApplicationDirectory appDirectory;
    FakeAudioOutput audio;
    FakeSystemSounds sounds;
    FakeCalendarStore calendars;
    FakeDesktopActions desktop;
    FakeSharing sharers;
    FakeRegionGrabber grabber;
    FakeLocationFetcher location;
    FakeReverseGeocoder geocoder;
    FakeShortcutRunner shortcuts;
    FakeLoginItem login;
    FakeMotionPreference motion;
    FakeDesktopSession session;
    FakeWallClockWatch clockWatch;
    FakeDigitKeys digits;
    std::unique_ptr<SoftwareUpdater> nextUpdater;
    // Real key grabs instead of `hotKeys`, for tests against the X server.
    std::unique_ptr<GlobalHotKeys> hotKeyBackend;
    // The desktop's own drop reading, clipboard and file manager instead of `desktop`.
    std::unique_ptr<DesktopActions> desktopBackend;
    // The X server's own window system instead of `windows` (its displays, shapes and focus).
    std::unique_ptr<PanelWindowSystem> windowSystemBackend;
    // A display that can neither grab keys nor report input (as without X11).
    bool withoutGlobalInput = false;

    PowerSupply& powerSupply() override { return power; }
    HostStatistics& hostStatistics() override { return host; }
    Camera& camera() override { return cameraDevice; }
    InstalledApplications& installedApplications() override { return applications; }
    RunningApplications& runningApplications() override { return running; }
    std::unique_ptr<SoftwareUpdater> makeSoftwareUpdater() override { return std::move(nextUpdater); }
    GlobalHotKeys* globalHotKeys() override
    {
        if (withoutGlobalInput)
            return nullptr;
        return hotKeyBackend ? hotKeyBackend.get() : &hotKeys;
    }
    DigitKeys& digitKeys() override { return digits; }
    GlobalInput* globalInput() override { return withoutGlobalInput ? nullptr : &input; }
    PointerState& pointerState() override { return pointer; }
    PanelWindowSystem& panelWindowSystem() override { return windowSystemBackend ? *windowSystemBackend : windows; }
    Pasteboard& pasteboard() override { return clipboard; }
    FrontmostApplication& frontmostApplication() override { return frontmost; }
    SyntheticInput& syntheticInput() override { return keys; }
    TextRecognizer& textRecognizer() override { return recognizer; }
    ApplicationDirectory& applicationDirectory() override { return appDirectory; }
    AudioOutput& audioOutput() override { return audio; }
    SystemSounds& systemSounds() override { return sounds; }
    CalendarStore& calendarStore() override { return calendars; }
    DesktopActions& desktopActions() override { return desktopBackend ? *desktopBackend : desktop; }
    Sharing& sharing() override { return sharers; }
    RegionGrabber& regionGrabber() override { return grabber; }
    LocationFetcher& locationFetcher() override { return location; }
    ReverseGeocoder& reverseGeocoder() override { return geocoder; }
    ShortcutRunner& shortcutRunner() override { return shortcuts; }
    LoginItem& loginItem() override { return login; }
    MotionPreference& motionPreference() override { return motion; }
    DesktopSession& desktopSession() override { return session; }
    WallClockWatch& wallClockWatch() override { return clockWatch; }
};
