#include "platform/linux/DesktopEntryWatch.hpp"

#include "platform/linux/DesktopEntryIndex.hpp"

#include <QFileInfo>

DesktopEntryWatch::DesktopEntryWatch(DesktopEntryIndex& index, const QStringList& dataDirectories, int settleMs,
                                     QObject* parent)
    : QObject(parent), m_index(index)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, [this] { m_index.refresh(); });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { m_settle.start(); });
    QStringList folders;
    for (const QString& data : dataDirectories) {
        const QString folder = data + QStringLiteral("/applications");
        if (QFileInfo(folder).isDir() && !folders.contains(folder))
            folders << folder;
    }
    if (!folders.isEmpty())
        m_watcher.addPaths(folders);
}
