#include "app/ProgramEntry.hpp"

#include "app/AppDelegate.hpp"
#include "app/SceneGraphBackend.hpp"
#include "app/SingleInstance.hpp"
#include "platform/linux/ExecutableWatch.hpp"
#include "platform/linux/GraphicsProbe.hpp"
#include "platform/linux/LinuxPlatform.hpp"
#include "platform/linux/TerminationSignal.hpp"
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

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace ProgramEntry {
namespace {

// Lands what must not be lost before the process ends abruptly.
void landPendingWrites()
{
    PersistWriter::shared().flush();
    UserDefaults::standard().sync();
    std::fflush(stdout);
}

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
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    App::resolvePlaces();
    AtomicFile::makeDirectory(App::supportDirectory());
    const std::unique_ptr<Platform> platform = makePlatform();

    QString writeError;
    bool written = false;
    std::optional<qint32> previous;
    {
        SingleInstance::Lock lock;
        // Files dropped on the panel in an earlier run do not survive a start.
        ScratchFolder::prepare();

        previous = SingleInstance::handOver(platform->runningApplications());
        written = SingleInstance::writeOwnIdentifier(&writeError);
    }
    if (!written) {
        App::showErrorAlert(writeError);
        return 1;
    }
    // The instance that was asked to quit still holds the hot keys until it ends; it runs its
    // quit sequence first, which needs the instance lock released above.
    const bool alone =
        !previous || SingleInstance::waitForExit(platform->runningApplications(), *previous, std::chrono::seconds(3));
    // Writes and copies cut short by a crash leave their temporary files behind. With no other
    // instance left, nothing can still be writing them; otherwise only those untouched for a
    // minute go. The shelf's copies and the user's scripts are the user's own files: only the
    // temporary names beside the copies are looked at, never inside them.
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
        ::_exit(0);
    });

    TerminationSignal termination;
    QObject::connect(&termination, &TerminationSignal::requested, &app, [] { QCoreApplication::quit(); });

    SceneGraphBackend::apply(QCoreApplication::arguments(), UserDefaults::standard());
    std::unique_ptr<QObject> delegate = makeDelegate(*platform);
    const int status = app.exec();

    delegate.reset();
    landPendingWrites();
    SingleInstance::releaseIfOwned();
    return status;
}

} // namespace ProgramEntry
