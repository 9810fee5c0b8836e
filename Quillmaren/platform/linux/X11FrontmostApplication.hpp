#pragma once

#include "platform/FrontmostApplication.hpp"

#include <QHash>
#include <QSet>

#include <deque>
#include <memory>

#include <xcb/xcb.h>

class DesktopEntryIndex;
class QSocketNotifier;

// The application in front on X11, on a connection of its own.
//
// The active window is the window manager's _NET_ACTIVE_WINDOW; without a window manager that
// keeps it, the window with the input focus (its top-level window). Its process comes from
// _NET_WM_PID, or, for a program that does not set it (Tk, Xaw, Motif), from the X server's
// record of the local client that made the window (X-Resource); its identifier from the desktop
// entries, matched by _GTK_APPLICATION_ID, WM_CLASS or the process's program. A window is an
// ordinary application window when its type is normal (or a dialog) and it is not kept out of the
// task bar; this process's own windows never are. Changes of _NET_ACTIVE_WINDOW are announced from
// PropertyNotify events on the root window; without a window manager, moves of the input focus are
// announced from the focus events of the root window and of the top-level windows that had the
// focus (each one is watched from when it has it). Events are read only when the connection's
// socket has data: nothing is polled.
//
// Activation asks the window manager with a _NET_ACTIVE_WINDOW client message (source 2, with a
// server timestamp), after a _NET_CURRENT_DESKTOP one for the window's desktop when it is on
// another than the one shown; where no window manager serves that, it raises the window and sets
// the input focus itself.
class X11FrontmostApplication final : public FrontmostApplication {
    Q_OBJECT

public:
    // Nothing when the display cannot be reached. `index` outlives the object.
    static std::unique_ptr<X11FrontmostApplication> create(const DesktopEntryIndex& index, QObject* parent = nullptr);
    ~X11FrontmostApplication() override;

    std::optional<AppProcess> current() const override;
    bool isTerminated(const AppProcess& app) const override;
    bool activate(const AppProcess& app) override;

private:
    X11FrontmostApplication(xcb_connection_t* connection, xcb_window_t root, const DesktopEntryIndex& index,
                            QObject* parent);
    void readEvents();
    void handle(xcb_generic_event_t* event);
    xcb_atom_t atom(const char* name) const;
    bool windowManagerServes(xcb_atom_t hint) const;
    xcb_window_t activeWindow() const;
    std::optional<AppProcess> describe(xcb_window_t window) const;
    qint64 processOf(xcb_window_t window) const;
    bool windowManagerKeepsActiveWindow() const;
    void watchFocus();
    xcb_window_t windowOf(const AppProcess& app) const;
    xcb_timestamp_t serverTime();
    void keepQueuedEvents() const;

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    const DesktopEntryIndex& m_index;
    qint64 m_ownProcess;
    QSocketNotifier* m_notifier = nullptr;
    xcb_window_t m_clock = 0; // a window of ours whose property changes tell the server time
    mutable QHash<QByteArray, xcb_atom_t> m_atoms;
    std::optional<AppProcess> m_announced;
    QSet<xcb_window_t> m_focusWatched; // top-level windows whose focus events we take
    mutable std::deque<xcb_generic_event_t*> m_deferred;
    mutable bool m_drainScheduled = false;
};
