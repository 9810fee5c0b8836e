#include "platform/linux/X11SelectionReader.hpp"

#include <QElapsedTimer>

#include <algorithm>
#include <cstring>
#include <poll.h>

X11SelectionReader::~X11SelectionReader()
{
    if (m_x.connection)
        xcb_disconnect(m_x.connection);
}

bool X11SelectionReader::connect()
{
    if (m_x.connection && !xcb_connection_has_error(m_x.connection))
        return true;
    if (m_x.connection) {
        xcb_disconnect(m_x.connection);
        m_x = {};
    }
    const std::optional<XcbConnection> opened = openXcbConnection();
    if (!opened)
        return false;
    m_x = *opened;
    m_window = xcb_generate_id(m_x.connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(m_x.connection, XCB_COPY_FROM_PARENT, m_window, m_x.root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    m_clipboard = atom("CLIPBOARD");
    m_property = atom("QUILLMAREN_SELECTION");
    m_incr = atom("INCR");
    return m_clipboard && m_property && m_incr;
}

xcb_atom_t X11SelectionReader::atom(const char* name)
{
    XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        m_x.connection, xcb_intern_atom(m_x.connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

XcbReply<xcb_generic_event_t> X11SelectionReader::waitFor(uint8_t type)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        while (xcb_generic_event_t* raw = xcb_poll_for_event(m_x.connection)) {
            XcbReply<xcb_generic_event_t> event(raw);
            if ((event->response_type & 0x7f) != type)
                continue;
            if (type == XCB_SELECTION_NOTIFY
                && reinterpret_cast<xcb_selection_notify_event_t*>(event.get())->requestor == m_window)
                return event;
            if (type == XCB_PROPERTY_NOTIFY) {
                const auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event.get());
                if (notify->window == m_window && notify->atom == m_property && notify->state == XCB_PROPERTY_NEW_VALUE)
                    return event;
            }
        }
        if (xcb_connection_has_error(m_x.connection) || m_cancelled)
            return {};
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            return {};
        pollfd wait{xcb_get_file_descriptor(m_x.connection), POLLIN, 0};
        ::poll(&wait, 1, int(std::min<qint64>(left, 100)));
    }
}

std::optional<QByteArray> X11SelectionReader::readProperty(bool* incremental)
{
    QByteArray bytes;
    uint32_t offset = 0; // in 32-bit units
    for (;;) {
        // At most 4 MiB a reply: the server hands the property over piece by piece.
        XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            m_x.connection,
            xcb_get_property(m_x.connection, 0, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY, offset, 1 << 20),
            nullptr));
        if (!reply)
            return std::nullopt;
        if (reply->type == m_incr) {
            *incremental = true;
            return QByteArray();
        }
        const int length = xcb_get_property_value_length(reply.get());
        bytes.append(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
        if (bytes.size() > maximumBytes)
            return std::nullopt;
        if (reply->bytes_after == 0)
            break;
        offset += uint32_t(length / 4);
    }
    xcb_delete_property(m_x.connection, m_window, m_property);
    xcb_flush(m_x.connection);
    *incremental = false;
    return bytes;
}

std::optional<QByteArray> X11SelectionReader::convert(xcb_atom_t target)
{
    xcb_delete_property(m_x.connection, m_window, m_property);
    xcb_convert_selection(m_x.connection, m_window, m_clipboard, target, m_property, XCB_CURRENT_TIME);
    xcb_flush(m_x.connection);
    const XcbReply<xcb_generic_event_t> event = waitFor(XCB_SELECTION_NOTIFY);
    if (!event || reinterpret_cast<xcb_selection_notify_event_t*>(event.get())->property == XCB_ATOM_NONE)
        return std::nullopt;
    bool incremental = false;
    std::optional<QByteArray> bytes = readProperty(&incremental);
    if (!bytes || !incremental)
        return bytes;

    // The incremental transfer: deleting the property asks for the next piece; an empty piece ends it.
    xcb_delete_property(m_x.connection, m_window, m_property);
    xcb_flush(m_x.connection);
    QByteArray whole;
    for (;;) {
        if (!waitFor(XCB_PROPERTY_NOTIFY))
            return std::nullopt;
        bool nested = false;
        std::optional<QByteArray> piece = readProperty(&nested);
        if (!piece || nested)
            return std::nullopt;
        if (piece->isEmpty())
            return whole;
        whole.append(*piece);
        if (whole.size() > maximumBytes)
            return std::nullopt;
    }
}

std::optional<QString> X11SelectionReader::readText()
{
    if (m_cancelled || !connect())
        return std::nullopt;
    // Ours alone; any event of an earlier read that came late is dropped.
    while (xcb_generic_event_t* stale = xcb_poll_for_event(m_x.connection))
        std::free(stale);
    // Only a text the owner offers: some owners hand their one content over whatever is asked.
    const std::optional<QByteArray> targets = convert(atom("TARGETS"));
    if (!targets)
        return std::nullopt;
    const auto* offered = reinterpret_cast<const xcb_atom_t*>(targets->constData());
    const qsizetype count = targets->size() / qsizetype(sizeof(xcb_atom_t));
    auto offers = [&](xcb_atom_t target) { return std::find(offered, offered + count, target) != offered + count; };
    // A bare "text/plain" is UTF-8 on this desktop, as for Qt's own clipboard.
    for (const char* name : {"UTF8_STRING", "text/plain;charset=utf-8", "text/plain"}) {
        const xcb_atom_t target = atom(name);
        if (offers(target))
            if (const std::optional<QByteArray> utf8 = convert(target))
                return QString::fromUtf8(*utf8);
    }
    if (offers(XCB_ATOM_STRING))
        if (const std::optional<QByteArray> latin1 = convert(XCB_ATOM_STRING))
            return QString::fromLatin1(*latin1);
    return std::nullopt;
}
