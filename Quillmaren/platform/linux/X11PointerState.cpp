#include "platform/linux/X11PointerState.hpp"

#include <QCursor>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>


namespace {

// The root window of the X screen the program shows on (the one DISPLAY names), or none.
xcb_window_t ownRoot(xcb_connection_t* connection)
{
    char* host = nullptr; // xcb_parse_display writes it without checking
    int display = 0;
    int screen = 0;
    if (!xcb_parse_display(nullptr, &host, &display, &screen))
        screen = 0;
    std::free(host);
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem; xcb_screen_next(&it)) {
        if (screen-- == 0)
            return it.data->root;
    }
    return XCB_NONE;
}

} // namespace

QPointF X11PointerState::location() const
{
    // With several X screens (not one desktop over several monitors) every screen's coordinates
    // start at 0, 0: a pointer on another screen is nowhere near the panel.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection && xcb_setup_roots_length(xcb_get_setup(connection)) > 1) {
        if (const xcb_window_t root = ownRoot(connection)) {
            xcb_query_pointer_reply_t* reply =
                xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr);
            const bool elsewhere = reply && !reply->same_screen;
            std::free(reply);
            if (elsewhere)
                return offScreen;
        }
    }
    return QPointF(QCursor::pos());
}

bool X11PointerState::anyButtonPressed() const
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return QGuiApplication::mouseButtons() != Qt::NoButton;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr);
    if (!reply)
        return false;
    // Buttons 4 and 5 are the wheel: never held.
    const bool held = reply->mask & (XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3);
    std::free(reply);
    return held;
}
