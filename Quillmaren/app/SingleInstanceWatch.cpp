#include "app/SingleInstanceWatch.hpp"

#include <QFileInfo>
#include <QFileSystemWatcher>

SingleInstanceWatch::SingleInstanceWatch(const QString& file, QObject* parent)
    : QObject(parent), m_file(file), m_watcher(new QFileSystemWatcher(this))
{
    m_watching = m_watcher->addPath(QFileInfo(file).absolutePath());
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        follow();
        emit changed();
    });
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, [this] {
        follow();
        emit changed();
    });
    follow();
}

SingleInstanceWatch::~SingleInstanceWatch() = default;

void SingleInstanceWatch::follow()
{
    // A file replaced by a rename is a new file: the watch of the old one has ended with it.
    if (!m_watcher->files().contains(m_file) && QFileInfo::exists(m_file))
        m_watcher->addPath(m_file);
}
