#pragma once

#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

// Small pieces shared by the X11 implementations that talk to the server on connections of
// their own (so that their events never mix with Qt's).

struct XcbFree {
    void operator()(void* pointer) const { std::free(pointer); }
};

// A reply or event from xcb, freed when it goes.
template <typename T>
using XcbReply = std::unique_ptr<T, XcbFree>;

struct XcbConnection {
    xcb_connection_t* connection = nullptr;
    quint32 root = 0; // the root window of the display's default screen
};

// Opens a new connection to $DISPLAY and finds its default screen's root window; nothing when the
// display cannot be reached. The caller owns the connection (xcb_disconnect).
std::optional<XcbConnection> openXcbConnection();

// Asks the server for its modifier mapping and calls `visit` with each modifier index (0 Shift,
// 1 Lock, 2 Control, 3 Mod1, ... 7 Mod5) and each key code bound to it. False when the server
// did not answer.
bool forEachModifierKey(xcb_connection_t* connection, const std::function<void(int modifier, xcb_keycode_t code)>& visit);

// The source indication of EWMH requests such as _NET_ACTIVE_WINDOW: a pager-like tool acting for
// the user (the window manager honours it where it might refuse an application's own request).
inline constexpr std::uint32_t ewmhSourcePager = 2;
// The _NET_WM_DESKTOP of a window shown on every desktop.
inline constexpr std::uint32_t ewmhAllDesktops = 0xFFFFFFFF;

// The atom named `name`, interned (asks the server); XCB_ATOM_NONE when it did not answer.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name);

// Whether `window` exists (asks the server).
bool windowExists(xcb_connection_t* connection, xcb_window_t window);

// Whether a window manager runs: the root's `supportingCheck` property (_NET_SUPPORTING_WM_CHECK)
// names a window that still exists. A window manager that crashed or was killed leaves the
// property behind, naming a window gone with it.
bool windowManagerRuns(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t supportingCheck);

// Sends a 32-bit client message about `window` to the root window, the way EWMH requests reach
// the window manager.
void sendRootMessage(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window, xcb_atom_t type,
                     std::uint32_t d0, std::uint32_t d1, std::uint32_t d2);
