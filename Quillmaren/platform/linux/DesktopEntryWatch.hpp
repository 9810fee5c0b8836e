#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

class DesktopEntryIndex;

// Keeps a desktop-entry index up to date with programs installed or removed while the program
// runs: the applications folders below `dataDirectories` are watched (inotify; nothing is polled)
// and the index reads them again `settle` after the last change, so that an installation writing
// many entries is read once. Folders made later (a first entry of the user's own) are not watched.
// Main thread.
class DesktopEntryWatch : public QObject {
    Q_OBJECT

public:
    static constexpr int settle = 1000; // ms

    DesktopEntryWatch(DesktopEntryIndex& index, const QStringList& dataDirectories, int settleMs = settle,
                      QObject* parent = nullptr);

private:
    DesktopEntryIndex& m_index;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};
