#pragma once

#include <QObject>
#include <QString>

class QFileSystemWatcher;

// Notices when this program's own executable file is deleted (a rebuild, an uninstall). The kernel
// reports no deletion of a file that is being run, so the watch follows the folder that holds it
// and, on every change there, looks at the file's link count through a handle opened at start:
// a rename or move keeps the count, a deletion drops it to 0.
class ExecutableWatch final : public QObject {
    Q_OBJECT

public:
    // Watches `path` (by default this program's own executable, /proc/self/exe). isActive() is
    // false when the file cannot be opened or its folder cannot be watched; the program then
    // simply runs on.
    explicit ExecutableWatch(const QString& path = QStringLiteral("/proc/self/exe"), QObject* parent = nullptr);
    ~ExecutableWatch() override;

    bool isActive() const { return m_handle >= 0; }

signals:
    void deleted();

private:
    void check();

    int m_handle = -1;
    bool m_reported = false;
    QFileSystemWatcher* m_watcher = nullptr;
};
