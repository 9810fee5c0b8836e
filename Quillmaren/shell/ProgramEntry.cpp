#include "shell/ProgramEntry.hpp"

#include "notch/NotchWindowController.hpp"
#include "platform/linux/ExecutableWatch.hpp"
#include "platform/linux/LinuxRunningApplications.hpp"
#include "platform/linux/TerminationSignal.hpp"
#include "shelf/TrayDrop.hpp"
#include "shell/Alerts.hpp"
#include "shell/AtomicFile.hpp"
#include "shell/PersistWriter.hpp"
#include "shell/Places.hpp"
#include "shell/Scheduler.hpp"
#include "shell/ScratchFolder.hpp"
#include "shell/SingleInstance.hpp"
#include "shell/UserDefaults.hpp"

#include <QApplication>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace ProgramEntry {
namespace {

// What runs until the delegate exists: the closed panel and the running half of the
// single-instance rule.
class StandInDelegate final : public QObject {
public:
    StandInDelegate()
    {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            // The panel's window spans the top of the display: full width, at most 640 points high.
            const QRect display = screen->geometry();
            const QRect frame(display.x(), display.y(), display.width(), std::min(display.height(), 640));
            m_panel = std::make_unique<NotchWindowController>(screen, frame, nullptr);
        }
        m_instanceCheck = Scheduler::main().every(1.0, [] {
            if (!SingleInstance::namesThisProcess())
                QCoreApplication::quit();
        });
    }

private:
    std::unique_ptr<NotchWindowController> m_panel;
    ScheduledWork m_instanceCheck;
};

// Lands what must not be lost before the process ends abruptly.
void landPendingWrites()
{
    PersistWriter::shared().flush();
    UserDefaults::standard().sync();
    std::fflush(stdout);
}

} // namespace

int run(int argc, char** argv, const DelegateFactory& makeDelegate)
{
    QApplication::setApplicationName(App::displayName());
    QApplication::setOrganizationDomain(QStringLiteral("org.quillmaren"));
    QApplication::setDesktopFileName(QLatin1String(App::bundleIdentifier));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    App::resolvePlaces();
    AtomicFile::makeDirectory(App::supportDirectory());

    QString writeError;
    bool written = false;
    {
        SingleInstance::Lock lock;
        // Files dropped on the panel in an earlier run do not survive a start.
        ScratchFolder::prepare();

        LinuxRunningApplications applications;
        SingleInstance::handOver(applications);
        written = SingleInstance::writeOwnIdentifier(&writeError);
    }
    if (!written) {
        App::showErrorAlert(writeError);
        return 1;
    }

    TrayDrop::shared().cleanExpired();

    ExecutableWatch executableWatch;
    QObject::connect(&executableWatch, &ExecutableWatch::deleted, [] {
        // No quit sequence: the files stay for whichever instance comes next.
        landPendingWrites();
        ::_exit(0);
    });

    TerminationSignal termination;
    QObject::connect(&termination, &TerminationSignal::requested, &app, [] { QCoreApplication::quit(); });

    std::unique_ptr<QObject> delegate = makeDelegate ? makeDelegate() : std::make_unique<StandInDelegate>();
    const int status = app.exec();

    delegate.reset();
    landPendingWrites();
    SingleInstance::releaseIfOwned();
    return status;
}

} // namespace ProgramEntry
