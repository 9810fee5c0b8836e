#pragma once

#include "platform/ShortcutRunner.hpp"

#include <QHash>
#include <QObject>
#include <QString>

#include <chrono>

class QProcess;

// The user's shortcuts on Linux: the executable files in one folder of the user's own
// ("Shortcuts" below the support folder, created 0700 when first needed).
//
// The listing names the visible regular files (symbolic links followed) that the user may
// execute, in the order of their names; a name holding a line feed cannot be listed and is left
// out. A run starts the file itself, never through a shell, with no arguments, standard input
// from /dev/null, standard output and standard error discarded, the home folder as working
// folder, in a process group of its own. Nothing waits for it: its end is reported when it
// comes. A name that is empty, ".", "..", holds "/" or NUL, or does not name such a file inside
// the folder does not start. Scripts still running when this goes away get SIGTERM in their
// group, so that what they started goes with them; what is left of a group after
// terminationGrace (a child that ignores SIGTERM) gets SIGKILL.
class ScriptFolderShortcuts final : public QObject, public ShortcutRunner {
    Q_OBJECT

public:
    // How long scripts have to end on SIGTERM when this goes away (at quit, which must stay quick).
    static constexpr std::chrono::milliseconds terminationGrace{250};

    // An empty `folder` offers no shortcuts (its listing fails).
    explicit ScriptFolderShortcuts(QString folder, QObject* parent = nullptr);
    ~ScriptFolderShortcuts() override;

    const QString& folder() const { return m_folder; }

    std::optional<Output> list() const override;
    void run(const QString& name, QObject* context, Finished finished) override;
    void reveal() override;

    // The file a name stands for, or nothing when it names no runnable file in the folder.
    std::optional<QString> executableFor(const QString& name) const;

private:
    bool ensureFolder() const;

    QString m_folder;
    QHash<QString, QProcess*> m_running;
};
