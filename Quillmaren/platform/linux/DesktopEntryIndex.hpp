#pragma once

#include "platform/FrontmostApplication.hpp"
#include "platform/linux/XdgApplications.hpp"

#include <QList>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// The installed applications' desktop entries by desktop-file id (without ".desktop"), with what
// is needed to recognise an application's windows: the name the desktop shows, the window class
// it declares (StartupWMClass) and the program it runs. Entries that are not applications, or
// that are hidden (removed by the user), are left out; NoDisplay applications stay, since they
// too have windows.
//
// The folders are read on a thread of their own, started at construction. Look-ups never wait
// for it: they answer from the last scan that landed, and know nothing until the first one has
// (a folder on a stalled network share must not stall the caller). Observers hear when a scan
// lands. refresh() reads the folders again in the background (the previous answers stay until it
// is done). Safe to use from any thread. Destroying the index does not wait for a scan still
// running either: the scan stops at its next file and its result is dropped.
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

    // Reads the entries; stops early, with what it has, once `stop` is set.
    using Scanner = std::function<QList<Entry>(const std::atomic_bool& stop)>;

    explicit DesktopEntryIndex(XdgApplications::Options options = XdgApplications::fromEnvironment());
    // Scans with `scanner` instead of reading the folders.
    explicit DesktopEntryIndex(Scanner scanner);
    ~DesktopEntryIndex();
    DesktopEntryIndex(const DesktopEntryIndex&) = delete;
    DesktopEntryIndex& operator=(const DesktopEntryIndex&) = delete;

    // What the last scan found; empty until the first scan lands. Never waits.
    QList<Entry> entries() const;
    std::optional<Entry> find(const QString& id) const;
    bool isScanned() const;
    // Waits up to `timeout` until the first scan has landed; true when it has. For threads that
    // may wait, never the main thread.
    bool waitUntilScanned(std::chrono::milliseconds timeout) const;

    // `landed` runs on the scanning thread each time a scan lands, until it is removed (removing
    // it waits for a call in progress). It must only hand the news on, never call into the index.
    int addScanObserver(std::function<void()> landed);
    void removeScanObserver(int observer);
    // The desktop-file id of the application that made a window: the entry named by the
    // application id; else the one declaring the window class; else the one whose id is the
    // window class (ignoring case); else the one running the same program. Without an entry, the
    // application id or the window class stand in; nothing when the window names nothing. Does
    // not wait for a scan (the window's own names stand in until the first is done).
    std::optional<QString> resolve(const WindowNames& names) const;
    static std::optional<QString> resolve(const QList<Entry>& entries, const WindowNames& names);

    // How the application that made a window takes a paste from the keyboard: xterm and its kin
    // (known by their window class, program or entry) paste the primary selection; an application
    // whose entry (found as resolve() finds it) lists the category "TerminalEmulator", or whose
    // window class is a well-known terminal's (for terminals run without an entry), is a terminal; anything else takes
    // the standard paste. Does not wait for a scan.
    AppProcess::PasteStyle pasteStyle(const WindowNames& names) const;
    static AppProcess::PasteStyle pasteStyle(const QList<Entry>& entries, const WindowNames& names);

    void refresh();
    // Whether a scan of any index still runs, abandoned or not. One stuck in a stalled file system
    // keeps calling the library and the program's own statics when it comes back, so the
    // program's end, which does not wait for it, ends without its usual tear-down while one runs.
    static bool scansUnderWay();

    // Reads the folders now, stopping early once `stop` is set.
    static QList<Entry> scan(const XdgApplications::Options& options, const std::atomic_bool& stop = false);
    // The desktop-file id (without ".desktop") of the entry file at `path`: its place below an
    // "applications" folder of `dataDirectories` with "/" as "-", else its bare file name.
    static QString idOfFile(const QString& path, const QStringList& dataDirectories);

private:
    struct State;

    Scanner m_scanner;
    // Shared with the scans still running, which may outlive the index.
    std::shared_ptr<State> m_state;
};
