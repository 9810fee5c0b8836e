#pragma once

#include "platform/DesktopActions.hpp"

#include <QDBusConnection>
#include <QUrl>

// The desktop actions of freedesktop desktops:
// - open: QDesktopServices, which goes through the desktop portal or xdg-open;
// - show in the file manager: org.freedesktop.FileManager1.ShowItems on the session bus
//   (activating the file manager when it is not running), else the parent folder opened;
// - copy: "text/uri-list" plus "x-special/gnome-copied-files" ("copy" and the URLs) on the
//   CLIPBOARD, which GNOME's, KDE's and most other file managers paste as files;
// - drops and drags: XDND's "text/uri-list", and an image dragged without a file as PNG data.
class LinuxDesktopActions final : public DesktopActions {
public:
    static inline const QString fileManagerService = QStringLiteral("org.freedesktop.FileManager1");
    static inline const QString fileManagerPath = QStringLiteral("/org/freedesktop/FileManager1");

    // `openUrl` opens a URL with the default application (QDesktopServices::openUrl by default);
    // `bus` is where the file manager is asked.
    explicit LinuxDesktopActions(std::function<void(const QUrl&)> openUrl = {},
                                 const QDBusConnection& bus = QDBusConnection::sessionBus());

    void open(const QString& path) override;
    void showInFileManager(const QString& path) override;
    void copyFiles(const QStringList& paths) override;
    Providers droppedItems(const QMimeData& drop) override;
    QMimeData* dragData(Export exportFile) override;

    // The clipboard's data for a file manager's "Copy" of these files.
    static QMimeData* copiedFiles(const QStringList& paths);

private:
    std::function<void(const QUrl&)> m_openUrl;
    QDBusConnection m_bus;
};
