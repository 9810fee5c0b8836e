#include "app/Relaunch.hpp"

#include "shell/Alerts.hpp"
#include "storage/PersistWriter.hpp"
#include "storage/UserDefaults.hpp"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>

namespace App {

void relaunch()
{
    relaunch(RelaunchActions{
        [](const QString& program) { return QProcess::startDetached(program, {}); },
        [] { endProgram(); },
        [](const QString& message) { showErrorAlert(message); },
    });
}

void endProgram()
{
    QCoreApplication::exit(0);
}

void relaunch(const RelaunchActions& actions)
{
    PersistWriter::flushRetryingFailedWrites();
    UserDefaults::standard().sync();
    const QString program = QCoreApplication::applicationFilePath();
    if (!actions.start(program)) {
        std::fprintf(stdout, "[!] failed to relaunch %s\n", qUtf8Printable(program));
        std::fflush(stdout);
        if (actions.showError)
            actions.showError(QCoreApplication::translate("Relaunch", "Quillmaren could not be started again. Quit it "
                                                                      "and start it yourself."));
        return;
    }
    actions.quit();
}

} // namespace App
