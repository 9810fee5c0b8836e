#pragma once

#include "platform/ApplicationDirectory.hpp"

#include <QObject>
#include <QPointer>
#include <QStringList>

class DesktopEntryIndex;
class QFileDialog;

// Installed applications by desktop-file id, from the desktop entries. The picker is the
// desktop's file chooser opened on the applications folders, showing only ".desktop" entries:
// the chosen entry names the application by its desktop-file id. The entry is read, never run.
class XdgApplicationDirectory final : public ApplicationDirectory {
public:
    // `index` outlives the object; `dataDirectories` are the folders it was read from.
    XdgApplicationDirectory(DesktopEntryIndex& index, QStringList dataDirectories);
    ~XdgApplicationDirectory() override;

    std::optional<QString> displayName(const QString& identifier) const override;
    void setNamesChanged(std::function<void()> changed) override;
    void pickApplication(const QString& prompt, const QString& message,
                         std::function<void(std::optional<QString>)> done) override;

    // The identifier of the chosen entry file: nothing unless it is an application's entry.
    std::optional<QString> identifierOfEntry(const QString& path) const;

private:
    DesktopEntryIndex& m_index;
    QStringList m_dataDirectories;
    QPointer<QFileDialog> m_dialog;
    std::function<void()> m_namesChanged;
    QObject m_mainThread; // receives the news of a scan on the main thread
    int m_scanObserver;
};
