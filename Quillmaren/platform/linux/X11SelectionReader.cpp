#include "platform/linux/X11SelectionReader.hpp"

#include "Utf8.hpp"

#include <QElapsedTimer>
#include <QSet>

#include <xcb/xfixes.h>

#include <algorithm>
#include <poll.h>
#include <vector>

namespace {
// Atom names are asked for this many at a time (an owner may offer thousands of targets).
constexpr qsizetype atomNamesAtOnce = 1024;
// Past this many, the names looked up so far are forgotten (owners that offer made-up atoms).
constexpr qsizetype rememberedAtomNames = 65536;
} // namespace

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
        m_window = 0;
    }
    const std::optional<XcbConnection> opened = openXcbConnection();
    if (!opened)
        return false;
    m_x = *opened;
    m_selection = atom(m_selectionName);
    m_property = atom("QUILLMAREN_SELECTION");
    m_incr = atom("INCR");
    m_xfixesEvent = 0;
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(m_x.connection, &xcb_xfixes_id);
    if (xfixes && xfixes->present) {
        // The extension answers nothing else before its version is settled.
        XcbReply<xcb_xfixes_query_version_reply_t> version(xcb_xfixes_query_version_reply(
            m_x.connection, xcb_xfixes_query_version(m_x.connection, 5, 0), nullptr));
        if (version && version->major_version >= 1)
            m_xfixesEvent = uint8_t(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY);
    }
    return m_selection && m_property && m_incr;
}

xcb_atom_t X11SelectionReader::atom(const char* name)
{
    return internAtom(m_x.connection, name);
}

xcb_window_t X11SelectionReader::owner()
{
    XcbReply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(m_x.connection, xcb_get_selection_owner(m_x.connection, m_selection), nullptr));
    return reply ? reply->owner : xcb_window_t(XCB_NONE);
}

bool X11SelectionReader::isOwnerChange(const xcb_generic_event_t* event) const
{
    return m_xfixesEvent && (event->response_type & 0x7f) == m_xfixesEvent
        && reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event)->selection == m_selection;
}

XcbReply<xcb_generic_event_t> X11SelectionReader::waitFor(uint8_t type)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        while (xcb_generic_event_t* raw = xcb_poll_for_event(m_x.connection)) {
            XcbReply<xcb_generic_event_t> event(raw);
            if (isOwnerChange(event.get())) {
                // Whatever is asked from now on would be the next owner's. A transfer under way goes
                // on all the same: its pieces come from the owner that began it, which holds on until
                // they are taken (xclip). Unless that very owner went: XFixes tells of an owner going
                // only while it still owns the selection, so only before any change of hands.
                const bool ownerWent = !m_lost
                    && reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event.get())->subtype
                        != XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER;
                m_lost = true;
                if (type != XCB_PROPERTY_NOTIFY || ownerWent)
                    return {};
                if (!m_handedOn.isValid())
                    m_handedOn.start();
                continue;
            }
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
        qint64 left = timeoutMs - clock.elapsed();
        if (m_handedOn.isValid())
            left = std::min<qint64>(left, handedOnMs - m_handedOn.elapsed());
        if (xcb_connection_has_error(m_x.connection) || m_cancelled || left <= 0) {
            // An owner that keeps us waiting this long is taken as hung: one time-out per content.
            m_lost = true;
            return {};
        }
        pollfd wait{xcb_get_file_descriptor(m_x.connection), POLLIN, 0};
        ::poll(&wait, 1, int(std::min<qint64>(left, 100)));
    }
}

std::optional<QByteArray> X11SelectionReader::readProperty(bool* incremental, uint8_t format)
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
        if (length > 0 && reply->format != format)
            return std::nullopt;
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

std::optional<QByteArray> X11SelectionReader::convert(xcb_atom_t target, uint8_t format)
{
    if (m_lost)
        return std::nullopt;
    xcb_delete_property(m_x.connection, m_window, m_property);
    xcb_convert_selection(m_x.connection, m_window, m_selection, target, m_property, XCB_CURRENT_TIME);
    xcb_flush(m_x.connection);
    const XcbReply<xcb_generic_event_t> event = waitFor(XCB_SELECTION_NOTIFY);
    if (!event || reinterpret_cast<xcb_selection_notify_event_t*>(event.get())->property == XCB_ATOM_NONE)
        return std::nullopt;
    bool incremental = false;
    std::optional<QByteArray> bytes = readProperty(&incremental, format);
    if (bytes && incremental) {
        bytes = readPieces(format);
        // Whole, it is the answer of the owner that began it, even when another owns the selection
        // now (XFixes tells of every change before the answer, and a change before it loses it).
        if (m_xfixesEvent)
            return bytes;
    }
    // Without XFixes the owner is asked: a new one means the answer may be its own.
    if (!m_xfixesEvent && owner() != m_owner)
        m_lost = true;
    if (m_lost)
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> X11SelectionReader::readPieces(uint8_t format)
{
    // Deleting the property asks for the next piece; an empty piece ends the transfer.
    xcb_delete_property(m_x.connection, m_window, m_property);
    xcb_flush(m_x.connection);
    QByteArray whole;
    for (;;) {
        if (!waitFor(XCB_PROPERTY_NOTIFY))
            return std::nullopt;
        bool nested = false;
        const std::optional<QByteArray> piece = readProperty(&nested, format);
        if (!piece || nested)
            return std::nullopt;
        if (piece->isEmpty())
            return whole;
        whole.append(*piece);
        if (whole.size() > maximumBytes)
            return std::nullopt;
    }
}

bool X11SelectionReader::begin()
{
    m_lost = true;
    m_handedOn.invalidate();
    m_offered.clear();
    if (m_cancelled || !connect())
        return false;
    // A window of this content's own: an owner that answers an earlier read late answers a window
    // that is gone.
    if (m_window)
        xcb_destroy_window(m_x.connection, m_window);
    m_window = xcb_generate_id(m_x.connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(m_x.connection, XCB_COPY_FROM_PARENT, m_window, m_x.root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    if (m_xfixesEvent)
        xcb_xfixes_select_selection_input(m_x.connection, m_window, m_selection,
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                                              | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                                              | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    // A round trip: every event sent before it (changes of hands before this content, late
    // events of an earlier read) is in, and dropped.
    m_owner = owner();
    while (xcb_generic_event_t* stale = xcb_poll_for_event(m_x.connection))
        std::free(stale);
    if (m_owner == XCB_NONE)
        return false;
    m_lost = false;
    const std::optional<QByteArray> targets = convert(atom("TARGETS"), 32);
    if (!targets) {
        m_lost = true;
        return false;
    }
    const auto* offered = reinterpret_cast<const xcb_atom_t*>(targets->constData());
    m_offered = QList<xcb_atom_t>(offered, offered + targets->size() / qsizetype(sizeof(xcb_atom_t)));
    return true;
}

QStringList X11SelectionReader::targets()
{
    if (m_lost)
        return {};
    QList<xcb_atom_t> unnamed;
    for (const xcb_atom_t target : std::as_const(m_offered)) {
        if (target != XCB_ATOM_NONE && !m_names.contains(target))
            unnamed.append(target);
    }
    if (m_names.size() + unnamed.size() > rememberedAtomNames)
        m_names.clear();
    // Asked for in batches, without waiting for each answer: thousands cost a few round trips.
    for (qsizetype first = 0; first < unnamed.size(); first += atomNamesAtOnce) {
        const qsizetype end = std::min(unnamed.size(), first + atomNamesAtOnce);
        std::vector<xcb_get_atom_name_cookie_t> asked;
        asked.reserve(size_t(end - first));
        for (qsizetype i = first; i < end; ++i)
            asked.push_back(xcb_get_atom_name(m_x.connection, unnamed[i]));
        for (qsizetype i = first; i < end; ++i) {
            xcb_generic_error_t* error = nullptr;
            XcbReply<xcb_get_atom_name_reply_t> reply(
                xcb_get_atom_name_reply(m_x.connection, asked[size_t(i - first)], &error));
            std::free(error);
            // An atom the server does not know names nothing.
            if (reply)
                m_names.insert(unnamed[i], QString::fromUtf8(xcb_get_atom_name_name(reply.get()),
                                                             xcb_get_atom_name_name_length(reply.get())));
        }
    }
    QStringList names;
    QSet<QString> seen;
    for (const xcb_atom_t target : std::as_const(m_offered)) {
        const QString name = m_names.value(target);
        if (!name.isEmpty() && !seen.contains(name)) {
            seen.insert(name);
            names.append(name);
        }
    }
    return names;
}

std::optional<QByteArray> X11SelectionReader::read(const QString& target)
{
    if (m_lost)
        return std::nullopt;
    const QByteArray name = target.toUtf8();
    const xcb_atom_t wanted = atom(name.constData());
    if (wanted == XCB_ATOM_NONE || !offers(wanted))
        return std::nullopt;
    return convert(wanted);
}

std::optional<QString> X11SelectionReader::readText()
{
    if (m_lost)
        return std::nullopt;
    // Only a text the owner offers: some owners hand their one content over whatever is asked.
    // A bare "text/plain" is UTF-8 on this desktop, as for Qt's own clipboard.
    // A NUL at the end is the owner's C string ending, not part of the text (as Qt reads it).
    const auto text = [](QByteArray bytes) {
        if (bytes.endsWith('\0'))
            bytes.chop(1);
        return bytes;
    };
    for (const char* name : {"UTF8_STRING", "text/plain;charset=utf-8", "text/plain"}) {
        const xcb_atom_t target = atom(name);
        if (offers(target))
            if (const std::optional<QByteArray> utf8 = convert(target))
                return Utf8::text(text(*utf8));
    }
    if (offers(XCB_ATOM_STRING))
        if (const std::optional<QByteArray> latin1 = convert(XCB_ATOM_STRING))
            return QString::fromLatin1(text(*latin1));
    return std::nullopt;
}
