#include "platform/linux/ScriptFolderShortcuts.hpp"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QUrl>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

ScriptFolderShortcuts::ScriptFolderShortcuts(QString folder, QObject* parent)
    : QObject(parent), m_folder(QDir::cleanPath(std::move(folder)))
{
}

ScriptFolderShortcuts::~ScriptFolderShortcuts()
{
    // Each group is asked to end, and whatever of it outlives a short grace (a child that ignores
    // SIGTERM, which QProcess would leave running: it ends only its own child) is killed.
    QList<std::pair<QProcess*, pid_t>> groups;
    for (QProcess* process : std::as_const(m_running)) {
        process->disconnect(this);
        const auto group = static_cast<pid_t>(process->processId());
        if (group <= 0)
            continue;
        ::kill(-group, SIGTERM);
        groups.append({process, group});
    }
    const QDeadlineTimer grace(terminationGrace);
    for (const auto& [process, group] : std::as_const(groups))
        process->waitForFinished(static_cast<int>(grace.remainingTime()));
    // A group whose script outlived the grace is not reaped yet; one whose script ended was reaped
    // only now, and Linux hands out process ids in turn: no group id here names another's group.
    for (const auto& [process, group] : std::as_const(groups))
        ::kill(-group, SIGKILL);
}

bool ScriptFolderShortcuts::ensureFolder() const
{
    // No folder given: never the current folder.
    if (m_folder.isEmpty())
        return false;
    if (QFileInfo(m_folder).isDir())
        return true;
    const QString parent = QFileInfo(m_folder).path();
    if (!QDir().mkpath(parent))
        return false;
    const QByteArray native = QFile::encodeName(m_folder);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return QFileInfo(m_folder).isDir();
}

std::optional<ShortcutRunner::Output> ScriptFolderShortcuts::list() const
{
    if (!ensureFolder())
        return Output{1, {}};
    QDir dir(m_folder);
    if (!dir.isReadable())
        return Output{1, {}};
    // Hidden files are left out; QDir::Files follows symbolic links to files.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Executable, QDir::Name);
    QString text;
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (name.contains(u'\n') || !executableFor(name))
            continue;
        text += name;
        text += u'\n';
    }
    return Output{0, text};
}

std::optional<QString> ScriptFolderShortcuts::executableFor(const QString& name) const
{
    if (m_folder.isEmpty() || name.isEmpty() || name == u"." || name == u".." || name.contains(u'/') || name.contains(QChar(0)))
        return std::nullopt;
    // One component, so the entry lies in the folder itself.
    const QString path = m_folder + u'/' + name;
    const QFileInfo info(path);
    // isFile and isExecutable look through a symbolic link at the file it names.
    if (!info.isFile() || !info.isExecutable())
        return std::nullopt;
    return path;
}

void ScriptFolderShortcuts::run(const QString& name, QObject* context, Finished finished)
{
    QPointer<QObject> guard(context);
    // Null: the script did not start. (A pointer, not an optional: GCC takes the copy of an empty
    // optional for a read of uninitialized fields.)
    auto report = [guard, finished = std::move(finished)](const Output* output) {
        if (!guard)
            return;
        if (output)
            finished(*output);
        else
            finished(std::nullopt);
    };
    const std::optional<QString> path = executableFor(name);
    if (!path || m_running.contains(name)) {
        QMetaObject::invokeMethod(this, [report] { report(nullptr); }, Qt::QueuedConnection);
        return;
    }

    auto* process = new QProcess(this);
    process->setProgram(*path);
    process->setWorkingDirectory(QDir::homePath());
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // A group of its own, so that ending the script at quit also ends what it started.
    process->setChildProcessModifier([] { ::setpgid(0, 0); });

    auto done = [this, name, process, report](const Output* output) {
        if (m_running.value(name) != process)
            return; // reported already
        m_running.remove(name);
        process->deleteLater();
        report(output);
    };
    connect(process, &QProcess::finished, this, [done](int exitCode, QProcess::ExitStatus status) {
        // A script ended by a signal did not succeed.
        const Output output{status == QProcess::NormalExit ? exitCode : 128, {}};
        done(&output);
    });
    connect(process, &QProcess::errorOccurred, this, [done](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            done(nullptr);
    });
    m_running.insert(name, process);
    process->start();
}

void ScriptFolderShortcuts::reveal()
{
    ensureFolder();
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_folder));
}
