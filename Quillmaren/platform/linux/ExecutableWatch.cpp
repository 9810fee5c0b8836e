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
    const QString file = info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
    if (file.isEmpty())
        return;
    // A path-only handle: no read or write access, just the inode to ask for its link count.
    m_handle = ::open(QFile::encodeName(file).constData(), O_PATH | O_CLOEXEC);
    if (m_handle < 0)
        return;
    m_watcher = new QFileSystemWatcher(this);
    if (!m_watcher->addPath(QFileInfo(file).absolutePath())) {
        ::close(m_handle);
        m_handle = -1;
        return;
    }
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &ExecutableWatch::check);
}

ExecutableWatch::~ExecutableWatch()
{
    if (m_handle >= 0)
        ::close(m_handle);
}

void ExecutableWatch::check()
{
    struct stat info {};
    if (::fstat(m_handle, &info) == 0 && info.st_nlink == 0)
        emit deleted();
}
