#include "app/ProgramEntry.hpp"

#include "app/AppDelegate.hpp"
#include "app/Relaunch.hpp"
#include "app/SceneGraphBackend.hpp"
#include "app/SingleInstance.hpp"
#include "platform/linux/DesktopEntryIndex.hpp"
#include "platform/linux/DisplayConnectionLoss.hpp"
#include "platform/linux/ExecutableWatch.hpp"
#include "platform/linux/GraphicsProbe.hpp"
#include "platform/linux/ImmediateExit.hpp"
#include "platform/linux/LinuxPlatform.hpp"
#include "platform/linux/TerminationSignal.hpp"
#include "platform/linux/X11DisplayCheck.hpp"
#include "platform/WorkQueue.hpp"
#include "shelf/ShelfActions.hpp"
#include "shelf/TrayDrop.hpp"
#include "shell/Alerts.hpp"
#include "shell/QtScheduler.hpp"
#include "shell/UpdaterService.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/PersistWriter.hpp"
#include "storage/Places.hpp"
#include "storage/ScratchFolder.hpp"
#include "storage/UserDefaults.hpp"
#include "tools/planning/CalendarSources.hpp"

#include <QApplication>
#include <QEvent>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace ProgramEntry {
namespace {

// Lands what must not be lost before the process ends abruptly.
void landPendingWrites()
{
    PersistWriter::flushRetryingFailedWrites();
    UserDefaults::standard().sync();
    std::fflush(stdout);
}

// The closed panel's badges redraw a small part of the window once a second (a running timer).
// Under the software scene graph, Qt's X11 backing store hands each frame over in shared memory
// and then waits for the X server's answer before the next one, and every update request first
// waits 5 ms: three wake-ups a frame where one will do. Frames are handed over on the X
// connection itself and drawn at the next turn of the event loop instead, which costs the
// opening and closing nothing measurable. Qt reads both switches from the environment once; they
// are set before the application is made (a value the user set stays) and taken out again once
// read, so that the programs started from the panel never see them: the shared memory's when
// the application has been made, the update delay's at the first update a window receives (the
// delay was read when that update was asked for).
//
// The platform is chosen the same way: the panel's window, the hot keys, the clipboard and the
// paste all speak X11, but under a Wayland session (other than GNOME's) Qt picks its Wayland
// platform wherever that is installed, where none of them would work. The program asks for X11
// (XWayland there) unless the user chose a platform other than Wayland: a profile that sets
// QT_QPA_PLATFORM=wayland for every Qt program (as guides to sway and Hyprland advise) would
// otherwise stop the start where Qt's Wayland platform is missing, or run a panel with none of
// the above where it is there. Their choice goes back into the environment for the programs
// started from the panel.
class RenderingSwitches final : public QObject {
public:
    RenderingSwitches()
    {
        const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
        if (chosen.contains("wayland")) {
            m_usersPlatform = chosen;
            qputenv("QT_QPA_PLATFORM", "xcb");
        } else {
            setIfUnset("QT_QPA_PLATFORM", "xcb", m_platformSet);
        }
        setIfUnset("QT_XCB_NO_MITSHM", "1", m_sharedMemorySet);
        setIfUnset("QT_QPA_UPDATE_IDLE_TIME", "0", m_updateDelaySet);
    }

    void applicationMade()
    {
        if (std::exchange(m_platformSet, false))
            qunsetenv("QT_QPA_PLATFORM");
        if (!m_usersPlatform.isEmpty())
            qputenv("QT_QPA_PLATFORM", std::exchange(m_usersPlatform, {}));
        if (std::exchange(m_sharedMemorySet, false))
            qunsetenv("QT_XCB_NO_MITSHM");
        if (m_updateDelaySet)
            qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // Widgets post updates of their own; a window's comes from the delay that was read.
        if (event->type() == QEvent::UpdateRequest && receiver->isWindowType()
            && std::exchange(m_updateDelaySet, false)) {
            qunsetenv("QT_QPA_UPDATE_IDLE_TIME");
            qApp->removeEventFilter(this);
        }
        return false;
    }

private:
    static void setIfUnset(const char* name, const char* value, bool& set)
    {
        set = !qEnvironmentVariableIsSet(name);
        if (set)
            qputenv(name, value);
    }

    bool m_platformSet = false;
    QByteArray m_usersPlatform; // a Wayland platform the user chose, put back once the application is made
    bool m_sharedMemorySet = false;
    bool m_updateDelaySet = false;
};

} // namespace

std::unique_ptr<Platform> makePlatform()
{
    LinuxPlatform::Context context;
    context.scheduler = &QtScheduler::main();
    context.applicationName = App::displayName();
    context.version = QCoreApplication::applicationVersion();
    context.updaterSettings = UpdaterService::settingsIn(UserDefaults::standard());
    context.calendarSettings = CalendarSources::storeSettingsIn(UserDefaults::standard());
    context.shortcutsFolder = App::supportDirectory() + QStringLiteral("/Shortcuts");
    context.autostartFile = App::autostartFile();
    context.loginCommand = {QCoreApplication::applicationFilePath(), AppDelegate::loginArgument};
    return std::make_unique<LinuxPlatform>(std::move(context));
}

int run(int argc, char** argv, const DelegateFactory& makeDelegate)
{
    // Started by another instance only to learn which renderer OpenGL gets here.
    if (argc == 2 && std::strcmp(argv[1], GraphicsProbe::probeArgument) == 0) {
        QGuiApplication probe(argc, argv);
        return GraphicsProbe::printRenderer();
    }

    QApplication::setApplicationName(App::displayName());
    QApplication::setOrganizationDomain(QStringLiteral("org.quillmaren"));
    QApplication::setDesktopFileName(QLatin1String(App::bundleIdentifier));
    QApplication::setApplicationVersion(QStringLiteral(QUILLMAREN_VERSION));
    RenderingSwitches renderingSwitches;
    // Qt's own failure to open the display is an abort (a core, exit 134) under a message about
    // platform plugins; say what is missing instead. A platform named on the command line is Qt's.
    const bool platformArgument = std::any_of(argv, argv + argc, [](const char* argument) {
        return std::strcmp(argument, "-platform") == 0 || std::strcmp(argument, "--platform") == 0;
    });
    if (!platformArgument && qgetenv("QT_QPA_PLATFORM") == "xcb") {
        if (const std::optional<QString> problem = X11DisplayCheck::problem()) {
            std::fprintf(stderr, "%s\n", problem->toLocal8Bit().constData());
            return 1;
        }
    }
    QApplication app(argc, argv);
    renderingSwitches.applicationMade();
    QApplication::setQuitOnLastWindowClosed(false);

    App::resolvePlaces();
    AtomicFile::makeDirectory(App::supportDirectory());
    const std::unique_ptr<Platform> platform = makePlatform();

    std::optional<qint32> previous;
    // A file with this process's own number was written by another process: a crashed one, or one
    // still running in another process namespace (a sandbox), which cannot be asked to quit and
    // quits once this instance has written the file.
    bool namedThisNumber = false;
    {
        SingleInstance::Lock lock;
        namedThisNumber = SingleInstance::namesThisProcess();
        previous = SingleInstance::handOver(platform->runningApplications());
    }
    // The instance that was asked to quit still holds the hot keys until it ends. It runs its quit
    // sequence first, which needs the instance lock released above, and while the file still
    // names it, so that its pending writes land. One that does not end in time (stopped, hung)
    // finds the file naming this instance when it comes back, and writes nothing.
    const bool alone = !namedThisNumber
                       && (!previous
                           || SingleInstance::waitForExit(platform->runningApplications(), *previous, std::chrono::seconds(3)));

    QString writeError;
    bool written = false;
    {
        SingleInstance::Lock lock;
        // Files dropped on the panel in an earlier run do not survive a start.
        ScratchFolder::prepare();
        written = SingleInstance::writeOwnIdentifier(&writeError);
    }
    if (!written) {
        App::showErrorAlert(writeError);
        return 1;
    }
    // Writes and copies cut short by a crash leave their temporary files behind. With no other
    // instance left, nothing can still be writing them; otherwise only those untouched for a
    // minute go. The shelf's copies and the user's scripts are the user's own files and are never
    // looked into (a copy cut short goes with its folder, which no shelf list names).
    const int staleAge = alone ? 0 : 60;
    AtomicFile::removeStalePartialFiles(App::supportDirectory(), {QStringLiteral("CopiedItems"), QStringLiteral("Shortcuts")},
                                        staleAge);
    AtomicFile::removeStaleCopies(TrayDrop::DropItem::copiedItemsDirectory(), staleAge);
    AtomicFile::removeStalePartialFiles(App::configDirectory(), {}, staleAge);

    TrayDrop::shared().cleanExpired();

    ExecutableWatch executableWatch;
    QObject::connect(&executableWatch, &ExecutableWatch::deleted, &executableWatch, [] {
        // No quit sequence: the files stay for whichever instance comes next.
        landPendingWrites();
        exitImmediately(0);
    });

    TerminationSignal termination;
    QObject::connect(&termination, &TerminationSignal::requested, &app, [] { App::endProgram(); });

    SceneGraphBackend::apply(QCoreApplication::arguments(), UserDefaults::standard());
    std::unique_ptr<AppDelegate> delegate = makeDelegate(*platform);
    // Qt ends the process itself when the X server goes away, with exit(), which would tear the
    // library and the program's statics down under the threads still running: the quit sequence
    // runs first, then the process ends at once with Qt's status.
    const DisplayConnectionLoss displayLoss([&delegate] {
        if (delegate)
            delegate->applicationWillTerminate();
        landPendingWrites();
        exitImmediately(1);
    });
    const int status = app.exec();

    // A quit ends the program within a second: work that cannot be cut short is left behind.
    WorkQueue::programEnds(std::chrono::steady_clock::now() + std::chrono::milliseconds(600));
    delegate.reset();
    landPendingWrites();
    SingleInstance::releaseIfOwned();
    // What was left running still uses the desktop's facilities and the library's own state:
    // nothing more is torn down under it, and everything worth keeping has landed.
    if (WorkQueue::workLeftRunning() || ShelfActions::jobsUnderWay() || DesktopEntryIndex::scansUnderWay())
        exitImmediately(status);
    return status;
}

} // namespace ProgramEntry
