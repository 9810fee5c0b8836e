#pragma once

#include "platform/InstalledApplications.hpp"
#include "platform/linux/DesktopEntry.hpp"

#include <QStringList>

#include <optional>

// The installed applications of a freedesktop.org desktop: the ".desktop" entries below
// "applications" in each XDG data folder ($XDG_DATA_HOME first, then $XDG_DATA_DIRS in order).
// An entry found earlier hides later entries with the same desktop-file id, so a user's copy
// overrides (or with Hidden=true removes) the system's. Entries that ask not to be shown
// (NoDisplay, Hidden, OnlyShowIn/NotShowIn for the current desktop, a TryExec program that is
// not installed) and entries that are not applications are left out.
//
// Applications are started by splitting their Exec line into a program and its arguments and
// starting that program directly: never through a shell, with no input. The entry is read again
// for the start, and one that no longer offers an application is not started. A start that fails
// prints one "[!] " line.
class XdgApplications final : public InstalledApplications {
public:
    struct Options {
        QStringList dataDirectories;  // searched in order, each with "/applications" appended
        QString locale;               // POSIX locale name for the translated names
        QStringList currentDesktops;  // names of $XDG_CURRENT_DESKTOP
        QStringList executableSearchPath; // where TryExec and the terminal are looked for; empty: $PATH
    };

    // The folders, locale and desktop of the current environment.
    static Options fromEnvironment();

    explicit XdgApplications(Options options = fromEnvironment());

    QList<InstalledApp> scan() const override;
    bool open(const InstalledApp& app) override;
    QIcon icon(const InstalledApp& app) const override;
    std::optional<InstalledApp> application(const QString& desktopId) const override;

    // The program and arguments that open the entry at `path`, or nothing when it cannot be started.
    std::optional<QStringList> launchCommand(const QString& path) const;

    // Every ".desktop" file below "applications" in the folders, as (desktop-file id, path), in
    // precedence order: an id's first file decides for it. Each folder is listed once, however
    // many links lead to it.
    static QList<std::pair<QString, QString>> entryFiles(const QStringList& dataDirectories);
    // The entry in the file, or nothing when it cannot be read, is not a regular file (a FIFO is
    // refused without waiting for a writer), is too large or is malformed.
    static std::optional<DesktopEntry> readEntry(const QString& path);
    // The paths below "applications" (without ".desktop") where the entry of a desktop-file id
    // ("vendor-viewer", with or without ".desktop") may be, in the order they are tried: none for
    // an id no entry can have (empty, with a "/", hidden, or longer than a file name can be);
    // never more than the folders the scan descends into allow.
    static QStringList entryPaths(const QString& desktopId);

private:
    std::optional<QStringList> launchCommand(const DesktopEntry& entry, const QString& path) const;
    bool isShown(const DesktopEntry& entry) const;
    QString findExecutable(const QString& name) const;

    Options m_options;
};
