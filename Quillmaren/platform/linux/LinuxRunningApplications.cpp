#include "platform/linux/LinuxRunningApplications.hpp"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <limits>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// The "Uid:" line of /proc/<pid>/status: real, effective, saved and file-system user ids.
bool belongsToUser(const QString& statusPath, uid_t uid)
{
    QFile status(statusPath);
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (!line.startsWith("Uid:"))
            continue;
        const QList<QByteArray> fields = line.mid(4).simplified().split(' ');
        if (fields.size() < 2)
            return false;
        bool realOk = false;
        bool effectiveOk = false;
        const qulonglong real = fields[0].toULongLong(&realOk);
        const qulonglong effective = fields[1].toULongLong(&effectiveOk);
        return realOk && effectiveOk && real == uid && effective == uid;
    }
    return false;
}

bool sameFile(const QString& a, const QString& b)
{
    struct stat first {};
    struct stat second {};
    if (::stat(QFile::encodeName(a).constData(), &first) != 0 || ::stat(QFile::encodeName(b).constData(), &second) != 0)
        return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace

LinuxRunningApplications::LinuxRunningApplications(QString executable) : m_executable(std::move(executable)) {}

bool LinuxRunningApplications::isInstanceOfThisProgram(qint64 pid) const
{
    // 0, -1 and other negative values would address process groups or every process; 1 is init.
    if (pid <= 1 || pid > std::numeric_limits<pid_t>::max() || pid == ::getpid())
        return false;
    const QString folder = QStringLiteral("/proc/") + QString::number(pid);
    if (!belongsToUser(folder + QStringLiteral("/status"), ::getuid()))
        return false;
    return sameFile(folder + QStringLiteral("/exe"), m_executable);
}

bool LinuxRunningApplications::processHasEnded(qint64 processId)
{
    if (processId <= 0)
        return true;
    if (::kill(static_cast<pid_t>(processId), 0) != 0 && errno == ESRCH)
        return true;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(processId));
    if (!stat.open(QIODevice::ReadOnly))
        return false; // no /proc: the signal test above decides
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() && line.at(close + 2) == 'Z';
}

bool LinuxRunningApplications::terminate(qint64 pid)
{
    if (!isInstanceOfThisProgram(pid))
        return false;
    return ::kill(static_cast<pid_t>(pid), SIGTERM) == 0;
}
