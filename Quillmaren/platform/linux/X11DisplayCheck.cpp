#include "platform/linux/X11DisplayCheck.hpp"

#include <QByteArray>

#include <xcb/xcb.h>

namespace X11DisplayCheck {

std::optional<QString> problem()
{
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("Quillmaren needs an X display, and DISPLAY is not set.");
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed)
        return QStringLiteral("Quillmaren needs an X display, and the display \"%1\" could not be opened.")
            .arg(QString::fromLocal8Bit(display));
    return std::nullopt;
}

} // namespace X11DisplayCheck
