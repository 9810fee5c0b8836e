#include "platform/linux/X11Monitors.hpp"

#include "platform/linux/Xcb.hpp"

#include <xcb/randr.h>

#include <vector>

namespace X11Monitors {

namespace {
// Whether the server lists monitors (RandR 1.5). A request of an extension the server lacks would
// end the connection, so the extension is looked up first.
bool listsMonitors(xcb_connection_t* connection)
{
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection, &xcb_randr_id);
    if (!randr || !randr->present)
        return false;
    const XcbReply<xcb_randr_query_version_reply_t> version(
        // The version the toolkit asks for on this connection too, which the server then keeps.
        xcb_randr_query_version_reply(connection,
                                      xcb_randr_query_version(connection, XCB_RANDR_MAJOR_VERSION, XCB_RANDR_MINOR_VERSION),
                                      nullptr));
    return version && (version->major_version > 1 || (version->major_version == 1 && version->minor_version >= 5));
}
} // namespace

std::optional<QList<Monitor>> read(xcb_connection_t* connection, xcb_window_t root)
{
    if (!connection || !listsMonitors(connection))
        return std::nullopt;
    xcb_generic_error_t* error = nullptr;
    const XcbReply<xcb_randr_get_monitors_reply_t> reply(
        xcb_randr_get_monitors_reply(connection, xcb_randr_get_monitors(connection, root, 1), &error));
    std::free(error);
    if (!reply)
        return std::nullopt;
    QList<Monitor> monitors;
    std::vector<xcb_get_atom_name_cookie_t> names;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem; xcb_randr_monitor_info_next(&it)) {
        monitors.append({QString(), QRect(it.data->x, it.data->y, it.data->width, it.data->height)});
        names.push_back(xcb_get_atom_name(connection, it.data->name));
    }
    // The names asked for all at once, then read.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const XcbReply<xcb_get_atom_name_reply_t> name(xcb_get_atom_name_reply(connection, names[i], nullptr));
        if (name)
            monitors[qsizetype(i)].name = QString::fromLatin1(xcb_get_atom_name_name(name.get()),
                                                             xcb_get_atom_name_name_length(name.get()));
    }
    return monitors;
}

std::optional<QRect> frameOf(const QList<Monitor>& monitors, const QString& name, qreal devicePixelRatio)
{
    for (const Monitor& monitor : monitors) {
        if (monitor.name.isEmpty() || monitor.name != name)
            continue;
        const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
        // Scaled as Qt scales a screen's size (by the inverse, rounded).
        return QRect(monitor.frame.topLeft(), monitor.frame.size() * (qreal(1) / ratio));
    }
    return std::nullopt;
}

} // namespace X11Monitors
