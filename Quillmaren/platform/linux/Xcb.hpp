#pragma once

#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstdlib>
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
