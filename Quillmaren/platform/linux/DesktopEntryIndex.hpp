#pragma once

#include "platform/FrontmostApplication.hpp"
#include "platform/linux/XdgApplications.hpp"

#include <QList>
#include <QString>

#include <future>
#include <memory>
#include <mutex>
#include <optional>

// The installed applications' desktop entries by desktop-file id (without ".desktop"), with what
// is needed to recognise an application's windows: the name the desktop shows, the window class
// it declares (StartupWMClass) and the program it runs. Entries that are not applications, or
// that are hidden (removed by the user), are left out; NoDisplay applications stay, since they
// too have windows.
//
// The folders are read on a thread of their own, started at construction; the first look-up
// waits for that scan. refresh() reads them again in the background (the previous answers stay
// until it is done). Safe to use from any thread. A std::async future's destructor waits for its
// scan, so destroying the index waits for a scan still running.
class DesktopEntryIndex {
public:
    struct Entry {
        QString id;             // desktop-file id without ".desktop"
        QString path;
        QString name;           // in the user's language
        QString startupWMClass;
        QString executable;     // file name of the program the Exec line starts
        QStringList categories; // the menu categories ("System", "TerminalEmulator", ...)

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // What a window tells about the program that made it.
    struct WindowNames {
        QString applicationId;  // _GTK_APPLICATION_ID (or a Wayland app id)
        QString classInstance;  // WM_CLASS, first part
        QString className;      // WM_CLASS, second part
        QStringList executables; // file names of the process's program (its executable, its argv[0])
    };

    explicit DesktopEntryIndex(XdgApplications::Options options = XdgApplications::fromEnvironment());

    // Waits for the first scan.
    QList<Entry> entries() const;
    std::optional<Entry> find(const QString& id) const;
    // The desktop-file id of the application that made a window: the entry named by the
    // application id; else the one declaring the window class; else the one whose id is the
    // window class (ignoring case); else the one running the same program. Without an entry, the
    // application id or the window class stand in; nothing when the window names nothing. Does
    // not wait for the first scan (the window's own names stand in until it is done).
    std::optional<QString> resolve(const WindowNames& names) const;
    static std::optional<QString> resolve(const QList<Entry>& entries, const WindowNames& names);

    // How the application that made a window takes a paste from the keyboard: xterm and its kin
    // (known by their window class, program or entry) paste the primary selection; an application
    // whose entry (found as resolve() finds it) lists the category "TerminalEmulator", or whose
    // window class is a well-known terminal's (for terminals run without an entry), is a terminal; anything else takes
    // the standard paste. Does not wait for the first scan.
    AppProcess::PasteStyle pasteStyle(const WindowNames& names) const;
    static AppProcess::PasteStyle pasteStyle(const QList<Entry>& entries, const WindowNames& names);

    void refresh();

    // Reads the folders now.
    static QList<Entry> scan(const XdgApplications::Options& options);
    // The desktop-file id (without ".desktop") of the entry file at `path`: its place below an
    // "applications" folder of `dataDirectories` with "/" as "-", else its bare file name.
    static QString idOfFile(const QString& path, const QStringList& dataDirectories);

private:
    std::shared_future<QList<Entry>> latest() const;
    QList<Entry> entriesIfScanned() const;

    XdgApplications::Options m_options;
    mutable std::mutex m_mutex;
    mutable std::shared_future<QList<Entry>> m_current;
    mutable std::shared_future<QList<Entry>> m_next;
};
