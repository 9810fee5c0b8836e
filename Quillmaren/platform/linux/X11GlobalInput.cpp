#include "platform/linux/X11GlobalInput.hpp"

#include "platform/linux/Xcb.hpp"

#include <QCursor>
#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>
#include <xcb/xinput.h>

#include <cstdio>
#include <cstdlib>

namespace {
template <typename T>
using Reply = XcbReply<T>;

constexpr quint8 leftButton = 1;
constexpr int mod1Index = 3; // Shift, Lock, Control, Mod1, ...
} // namespace

std::unique_ptr<X11GlobalInput> X11GlobalInput::create(QObject* parent)
{
    const auto display = openXcbConnection();
    if (!display)
        return nullptr;
    xcb_connection_t* connection = display->connection;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_input_id);
    if (!extension || !extension->present) {
        std::fprintf(stderr, "[!] the X server has no XInput extension: the panel cannot follow the pointer\n");
        xcb_disconnect(connection);
        return nullptr;
    }
    Reply<xcb_input_xi_query_version_reply_t> version(
        xcb_input_xi_query_version_reply(connection, xcb_input_xi_query_version(connection, 2, 2), nullptr));
    if (!version || version->major_version < 2) {
        std::fprintf(stderr, "[!] the X server lacks XInput 2: the panel cannot follow the pointer\n");
        xcb_disconnect(connection);
        return nullptr;
    }
    auto input = std::unique_ptr<X11GlobalInput>(new X11GlobalInput(connection, display->root, parent));
    input->m_inputOpcode = extension->major_opcode;
    return input;
}

X11GlobalInput::X11GlobalInput(xcb_connection_t* connection, quint32 root, QObject* parent)
    : GlobalInput(parent), m_connection(connection), m_root(root)
{
    struct {
        xcb_input_event_mask_t head;
        uint32_t mask;
    } selection{};
    selection.head.deviceid = XCB_INPUT_DEVICE_ALL_MASTER;
    selection.head.mask_len = 1;
    selection.mask = XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE
        | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE
        | XCB_INPUT_XI_EVENT_MASK_RAW_MOTION;
    xcb_input_xi_select_events(m_connection, m_root, 1, &selection.head);
    loadModifierMapping();
    queryInitialState();
    watchDragSelection();

    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11GlobalInput::readEvents);
    // The replies above may have pulled events into xcb's queue already.
    readEvents();
}

X11GlobalInput::~X11GlobalInput()
{
    delete m_notifier;
    xcb_disconnect(m_connection);
}

QPointF X11GlobalInput::pointerLocation() const
{
    // Qt's own connection answers in the logical coordinates the windows use.
    return QPointF(QCursor::pos());
}

void X11GlobalInput::loadModifierMapping()
{
    m_modifierKeys.clear();
    m_altKeys.clear();
    forEachModifierKey(m_connection, [this](int modifier, xcb_keycode_t code) {
        m_modifierKeys.insert(code);
        if (modifier == mod1Index)
            m_altKeys.insert(code);
    });
}

void X11GlobalInput::queryInitialState()
{
    Reply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr));
    if (!pointer)
        return;
    m_altHeldAtStart = (pointer->mask & XCB_MOD_MASK_1) != 0;
    m_leftButtonHeld = (pointer->mask & XCB_BUTTON_MASK_1) != 0;
}

void X11GlobalInput::watchDragSelection()
{
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(m_connection, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present)
        return;
    Reply<xcb_xfixes_query_version_reply_t> version(
        xcb_xfixes_query_version_reply(m_connection, xcb_xfixes_query_version(m_connection, 1, 0), nullptr));
    m_dragSelection = internAtom(m_connection, "XdndSelection");
    if (!version || m_dragSelection == XCB_ATOM_NONE)
        return;
    m_selectionNotify = static_cast<quint8>(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY);
    xcb_xfixes_select_selection_input(m_connection, m_root, m_dragSelection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER);
    xcb_flush(m_connection);
}

void X11GlobalInput::setDragging(bool dragging)
{
    if (m_dragging == dragging)
        return;
    m_dragging = dragging;
    emit draggingChanged();
}

void X11GlobalInput::readEvents()
{
    if (xcb_connection_has_error(m_connection)) {
        // The server went away; stop listening rather than spin on a dead socket.
        m_notifier->setEnabled(false);
        return;
    }
    bool moved = false;
    bool dragged = false;
    std::vector<bool> modifierChanges;
    bool remap = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        Reply<xcb_generic_event_t> owned(event);
        const quint8 type = event->response_type & 0x7f;
        if (type == XCB_MAPPING_NOTIFY) {
            remap = true;
            continue;
        }
        if (m_selectionNotify && type == m_selectionNotify) {
            // A drag source took the selection: a drag starts, if the button is still held (a
            // drop's end can come after the release).
            const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
            if (notify->selection == m_dragSelection && notify->owner != XCB_WINDOW_NONE && m_leftButtonHeld)
                setDragging(true);
            continue;
        }
        if (type != XCB_GE_GENERIC)
            continue;
        auto* generic = reinterpret_cast<xcb_ge_generic_event_t*>(event);
        if (generic->extension != m_inputOpcode)
            continue;
        switch (generic->event_type) {
        case XCB_INPUT_RAW_MOTION:
            (m_leftButtonHeld ? dragged : moved) = true;
            break;
        case XCB_INPUT_RAW_BUTTON_PRESS:
        case XCB_INPUT_RAW_BUTTON_RELEASE: {
            auto* button = reinterpret_cast<xcb_input_raw_button_press_event_t*>(event);
            if (button->detail != leftButton)
                break;
            const bool pressed = generic->event_type == XCB_INPUT_RAW_BUTTON_PRESS;
            if (pressed && !m_leftButtonHeld) {
                // Moves before the press belong to the plain pointer movement.
                if (moved)
                    emit pointerMoved();
                moved = false;
                emit leftButtonPressed();
            } else if (!pressed && m_leftButtonHeld) {
                if (dragged)
                    emit leftButtonDragged();
                dragged = false;
            }
            m_leftButtonHeld = pressed;
            if (!pressed)
                setDragging(false);
            break;
        }
        case XCB_INPUT_RAW_KEY_PRESS:
        case XCB_INPUT_RAW_KEY_RELEASE: {
            auto* key = reinterpret_cast<xcb_input_raw_key_press_event_t*>(event);
            const quint8 code = static_cast<quint8>(key->detail);
            if (!m_modifierKeys.contains(code))
                break;
            if (m_altKeys.contains(code)) {
                if (generic->event_type == XCB_INPUT_RAW_KEY_PRESS) {
                    m_heldAltKeys.insert(code);
                } else {
                    m_heldAltKeys.remove(code);
                    m_altHeldAtStart = false;
                }
            }
            modifierChanges.push_back(m_altHeldAtStart || !m_heldAltKeys.isEmpty());
            break;
        }
        default:
            break;
        }
    }
    if (remap)
        loadModifierMapping();
    // A burst of motion becomes one announcement: subscribers read the latest position anyway.
    if (moved)
        emit pointerMoved();
    if (dragged)
        emit leftButtonDragged();
    for (bool optionHeld : modifierChanges)
        emit modifiersChanged(optionHeld);
    if (remap) {
        // The round trip may have queued events without waking the socket notifier.
        QMetaObject::invokeMethod(this, &X11GlobalInput::readEvents, Qt::QueuedConnection);
    }
}
