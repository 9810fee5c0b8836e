#include "platform/linux/ExecutableWatch.hpp"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ExecutableWatch::ExecutableWatch(const QString& path, QObject* parent) : QObject(parent)
{
    const QFileInfo info(path);
    QString file = info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
    // The kernel's name for an executable deleted while it runs.
    if (file.endsWith(QLatin1String(" (deleted)")))
        file.chop(10);
    if (file.isEmpty())
        return;
    // A path-only handle on the inode itself (through the link, which leads to it even once the
    // file is deleted): no read or write access, just the inode to ask for its link count.
    m_handle = ::open(QFile::encodeName(path).constData(), O_PATH | O_CLOEXEC);
    if (m_handle < 0)
        return;
    m_watcher = new QFileSystemWatcher(this);
    if (!m_watcher->addPath(QFileInfo(file).absolutePath())) {
        ::close(m_handle);
        m_handle = -1;
        return;
    }
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &ExecutableWatch::check);
    // A deletion before the watch began is seen too.
    QMetaObject::invokeMethod(this, &ExecutableWatch::check, Qt::QueuedConnection);
}

ExecutableWatch::~ExecutableWatch()
{
    if (m_handle >= 0)
        ::close(m_handle);
}

void ExecutableWatch::check()
{
    struct stat info {};
    if (!m_reported && ::fstat(m_handle, &info) == 0 && info.st_nlink == 0) {
        m_reported = true; // once: the folder may change again before anyone acts on it
        emit deleted();
    }
}
