#pragma once

#include <QObject>
#include <QString>

class QFileSystemWatcher;

// The running half of the single-instance rule, woken by the file system instead of a clock:
// it watches the folder that holds "ProcessIdentifier" (a newer instance replaces the file by a
// rename, a quit or a cleanup removes it) and the file itself (a write in place), and announces
// every change at once. Whoever listens reads the file again and decides. Nothing runs while the
// folder stays as it is.
//
// Where the desktop cannot watch the folder (no inotify, its limits reached), isWatching() is
// false and the owner falls back to reading the file on a clock.
class SingleInstanceWatch final : public QObject {
    Q_OBJECT

public:
    // Watches `file` (by default "ProcessIdentifier" in the support folder) and its folder.
    explicit SingleInstanceWatch(const QString& file, QObject* parent = nullptr);
    ~SingleInstanceWatch() override;

    bool isWatching() const { return m_watching; }

signals:
    // The folder or the file changed: the file may name another process now, or be gone.
    void changed();

private:
    void follow();

    QString m_file;
    QFileSystemWatcher* m_watcher = nullptr;
    bool m_watching = false;
};
