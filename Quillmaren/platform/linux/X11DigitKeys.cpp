#include "platform/linux/X11DigitKeys.hpp"

#include "platform/linux/Xcb.hpp"
#include "platform/linux/XkbKeymap.hpp"

#include <QSocketNotifier>

// xkb.h names a member "explicit", which C++ reserves.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <vector>

namespace {
// The text of a keysym that stands for one character: Latin-1 keysyms are their own code points,
// Unicode keysyms carry theirs; others (dead keys, functions) have none here.
QString keysymText(std::uint32_t keysym)
{
    char32_t code = 0;
    if ((keysym >= 0x20 && keysym <= 0x7e) || (keysym >= 0xa0 && keysym <= 0xff))
        code = keysym;
    else if (keysym >= 0x01000100 && keysym <= 0x0110ffff)
        code = keysym - 0x01000000;
    return code ? QString::fromUcs4(&code, 1) : QString();
}
} // namespace

std::unique_ptr<X11DigitKeys> X11DigitKeys::create(QObject* parent)
{
    const auto display = openXcbConnection();
    if (!display)
        return nullptr;
    return std::unique_ptr<X11DigitKeys>(new X11DigitKeys(display->connection, parent));
}

X11DigitKeys::X11DigitKeys(xcb_connection_t* connection, QObject* parent)
    : DigitKeys(parent), m_connection(connection), m_xkb(XkbKeymap::start(connection))
{
    for (int digit = 1; digit <= 9; ++digit)
        m_unshifted[size_t(digit - 1)] = QString::number(digit);
    if (m_xkb) {
        m_xkbEvent = xcb_get_extension_data(m_connection, &xcb_xkb_id)->first_event;
        // Of the keyboard's state only a change of group (the user's next layout) is asked for:
        // every Shift or Ctrl pressed anywhere would wake the program otherwise.
        const std::uint16_t whole = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;
        const std::uint16_t events = whole | XCB_XKB_EVENT_TYPE_STATE_NOTIFY;
        xcb_xkb_select_events_details_t details{};
        details.affectState = XCB_XKB_STATE_PART_GROUP_STATE;
        details.stateDetails = XCB_XKB_STATE_PART_GROUP_STATE;
        xcb_xkb_select_events_aux(m_connection, XCB_XKB_ID_USE_CORE_KBD, events, 0, whole, 0xffff, 0xffff, &details);
        xcb_flush(m_connection);
        readKeymap();
    }
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11DigitKeys::readEvents);
}

X11DigitKeys::~X11DigitKeys()
{
    delete m_notifier;
    xcb_disconnect(m_connection);
}

QString X11DigitKeys::unshifted(int digit) const
{
    if (digit < 1 || digit > 9)
        return {};
    return m_unshifted[size_t(digit - 1)];
}

void X11DigitKeys::processPendingEvents()
{
    XcbReply<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    readEvents();
}

void X11DigitKeys::readEvents()
{
    if (xcb_connection_has_error(m_connection)) {
        m_notifier->setEnabled(false);
        return;
    }
    bool changed = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        XcbReply<xcb_generic_event_t> owned(event);
        const quint8 type = event->response_type & 0x7f;
        if (type == XCB_MAPPING_NOTIFY) {
            changed = true;
        } else if (m_xkb && type == m_xkbEvent) {
            // Every XKB event has its own kind in the second byte.
            const quint8 kind = reinterpret_cast<const quint8*>(event)[1];
            if (kind == XCB_XKB_STATE_NOTIFY) {
                const auto* state = reinterpret_cast<const xcb_xkb_state_notify_event_t*>(event);
                if (state->changed & XCB_XKB_STATE_PART_GROUP_STATE)
                    changed = true;
            } else if (kind == XCB_XKB_NEW_KEYBOARD_NOTIFY || kind == XCB_XKB_MAP_NOTIFY) {
                changed = true;
            }
        }
    }
    if (changed && m_xkb)
        readKeymap();
}

void X11DigitKeys::readKeymap()
{
    const std::optional<XkbKeymap> keymap = XkbKeymap::read(m_connection);
    const std::optional<int> group = XkbKeymap::activeGroup(m_connection);
    if (!keymap || !group)
        return;
    std::array<QString, 9> unshifted;
    for (int digit = 1; digit <= 9; ++digit)
        unshifted[size_t(digit - 1)] = keysymText(keymap->unshiftedOfKeyTyping(std::uint32_t('0' + digit), *group));
    if (unshifted == m_unshifted)
        return;
    m_unshifted = unshifted;
    emit layoutChanged();
}
