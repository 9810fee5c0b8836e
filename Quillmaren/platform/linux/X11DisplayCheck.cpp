#include "platform/linux/X11DisplayCheck.hpp"

#include <QByteArray>

#include <xcb/xcb.h>

namespace X11DisplayCheck {
namespace {

// Whether the screen the program opens on offers true colour of 15 bits or more, the least Qt
// draws into (on a screen of 256 colours it would draw nothing, printing warnings only).
bool hasTrueColour(xcb_connection_t* connection, int screenNumber)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem)
        return true; // nothing to tell by
    for (xcb_depth_iterator_t depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem;
         xcb_depth_next(&depths)) {
        if (depths.data->depth < 15)
            continue;
        for (xcb_visualtype_iterator_t visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR || visuals.data->_class == XCB_VISUAL_CLASS_DIRECT_COLOR)
                return true;
        }
    }
    return false;
}

} // namespace

std::optional<QString> problem()
{
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("Quillmaren needs an X display, and DISPLAY is not set.");
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(display.constData(), &screenNumber);
    const bool failed = xcb_connection_has_error(connection) != 0;
    const bool colours = failed || hasTrueColour(connection, screenNumber);
    xcb_disconnect(connection);
    if (failed)
        return QStringLiteral("Quillmaren needs an X display, and the display \"%1\" could not be opened.")
            .arg(QString::fromLocal8Bit(display));
    if (!colours)
        return QStringLiteral("Quillmaren needs an X display of thousands of colours or more (15 bits), and the display "
                              "\"%1\" has fewer.")
            .arg(QString::fromLocal8Bit(display));
    return std::nullopt;
}

} // namespace X11DisplayCheck
