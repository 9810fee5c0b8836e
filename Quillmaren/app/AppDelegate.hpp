#pragma once

#include "Scheduler.hpp"
#include "shell/Tool.hpp"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class AppServices;
class GlobalHotKeys;
class HotKeys;
class NotchWindowController;
class Platform;
class QScreen;
class SingleInstanceWatch;
class UserDefaults;

// Turns the started process into the running utility: registers the three global hot keys,
// routes the capture callbacks to the panel, starts the shared event monitors and the services
// container, keeps the single-instance rule alive, and builds the panel window on the chosen
// display, over its frame as the window system has it now, again whenever the displays change
// (also where Qt changes a screen in place without a word). The application's quit
// (QCoreApplication::aboutToQuit) runs the quit sequence.
//
// Nothing of it runs on a clock while the panel is closed: the single-instance check follows
// changes of "ProcessIdentifier" and its folder (a one-second check only where the folder cannot
// be watched), and the opened panel is kept in front once a second only while it is open.
//
// A launch from the desktop's autostart carries the argument "--login" (the autostart entry's
// Exec line adds it); such a launch does not open the panel by itself.
class AppDelegate : public QObject {
    Q_OBJECT

public:
    static inline const QString loginArgument = QStringLiteral("--login");
    static constexpr int maximumPanelHeight = 640;

    // What the delegate is built from; anything left empty is made the production way (the
    // services container over the platform, the main-thread scheduler, the standard user
    // defaults, the process's arguments and QCoreApplication::quit). The delegate owns the
    // services it is given; the platform outlives it.
    struct Parts {
        Platform* platform = nullptr; // required
        AppServices* services = nullptr;
        Scheduler* scheduler = nullptr;
        UserDefaults* defaults = nullptr;
        std::optional<QStringList> arguments;
        std::function<void()> quit;
    };

    explicit AppDelegate(Parts parts, QObject* parent = nullptr);
    ~AppDelegate() override;

    // The production delegate over `platform`, whose launch completes once the event loop runs.
    static std::unique_ptr<AppDelegate> createForLaunch(Platform& platform);

    void applicationDidFinishLaunching();
    void applicationWillTerminate();
    // Tears the panel window down and builds it again on the chosen display.
    void rebuildApplicationWindows();
    // The user started the running application again: open the panel. Always true.
    bool applicationShouldHandleReopen();

    AppServices* services() const { return m_services; }
    NotchWindowController* mainWindowController() const { return m_mainWindowController.get(); }
    bool isFirstOpen() const { return m_isFirstOpen; }
    bool isLaunchedAtLogin() const { return m_isLaunchedAtLogin; }

    // The panel window's area on a screen: the full width at the top, at most 640 high.
    static QRect panelFrame(const QRect& screenGeometry);
    // Whether the process arguments say the desktop started us at login.
    static bool launchedAtLogin(const QStringList& arguments);

    // The hot-key actions (run on key release).
    void onToggleNotch();
    void onGrabText();
    void onScreenshot();
    // Selects an enabled tool and opens the panel on it; nothing for a disabled tool or no panel.
    void openTool(Tool tool);

    // The single-instance check: quit unless "ProcessIdentifier" names this process. When it
    // names another (a newer instance), no store is written from then on.
    void checkSingleInstance();
    // Whether the once-a-second step that keeps the opened panel in front is scheduled.
    bool keepsPanelInFront() const { return m_frontTimer.isPending(); }

private:
    void announceStart();
    // Stops every store write of this process once the file names a newer instance.
    static void stopWritesIfReplaced();
    void bringPanelToFront();
    void followPanelStatus();
    // The panel follows the lock screen: closed and kept closed while the screen is locked.
    void followScreenLock();
    QScreen* screenForPanel() const;
    void observeScreen(QScreen* screen);
    void displaysChanged();
    void closePanel();

    Platform& m_platform;
    Scheduler& m_scheduler;
    UserDefaults& m_defaults;
    QStringList m_arguments;
    std::function<void()> m_quit;

    bool m_isFirstOpen = true;
    bool m_isLaunchedAtLogin = false;
    std::unique_ptr<NotchWindowController> m_mainWindowController;
    AppServices* m_services;
    HotKeys* m_hotKeys;
    SingleInstanceWatch* m_instanceWatch = nullptr;
    ScheduledWork m_timer; // the single-instance check on a clock, where the folder is not watched
    ScheduledWork m_frontTimer;
    ScheduledWork m_fontWarmUp; // the first opening's fonts and shadows, made once the notch is drawn
    bool m_terminated = false;
    bool m_rebuildPending = false;
};
