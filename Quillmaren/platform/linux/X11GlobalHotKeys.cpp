#include "platform/linux/X11GlobalHotKeys.hpp"

#include "platform/linux/Xcb.hpp"

#include <QMetaObject>
#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {
template <typename T>
using Reply = XcbReply<T>;

constexpr quint32 noSymbol = 0;
constexpr quint32 numLockSymbol = 0xff7f;
constexpr quint32 scrollLockSymbol = 0xff14;

// The keypad's keysym for `key`, or 0 for a key the keypad does not have.
quint32 keypadKeysymFor(Qt::Key key)
{
    const int code = static_cast<int>(key);
    if (code >= Qt::Key_0 && code <= Qt::Key_9)
        return 0xffb0 + static_cast<quint32>(code - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk: return 0xffaa;
    case Qt::Key_Plus: return 0xffab;
    case Qt::Key_Comma: return 0xffac;
    case Qt::Key_Minus: return 0xffad;
    case Qt::Key_Period: return 0xffae;
    case Qt::Key_Slash: return 0xffaf;
    case Qt::Key_Enter: return 0xff8d;
    case Qt::Key_Home: return 0xff95;
    case Qt::Key_Left: return 0xff96;
    case Qt::Key_Up: return 0xff97;
    case Qt::Key_Right: return 0xff98;
    case Qt::Key_Down: return 0xff99;
    case Qt::Key_PageUp: return 0xff9a;
    case Qt::Key_PageDown: return 0xff9b;
    case Qt::Key_End: return 0xff9c;
    case Qt::Key_Clear: return 0xff9d;
    case Qt::Key_Insert: return 0xff9e;
    case Qt::Key_Delete: return 0xff9f;
    default: return 0;
    }
}

// The X keysym that types `key` (on the keypad: the keypad's), or 0.
quint32 keysymFor(Qt::Key key, bool keypad = false)
{
    if (keypad)
        return keypadKeysymFor(key);
    const int code = static_cast<int>(key);
    if (code >= Qt::Key_A && code <= Qt::Key_Z)
        return static_cast<quint32>(code - Qt::Key_A + 'a');
    if (code >= 0x20 && code <= 0x7e)
        return static_cast<quint32>(code); // Latin-1 keys share their codes with their keysyms
    // Latin-1 capitals (Ö on a German keyboard, É on a French one): the key's own small letter, as
    // for A to Z (× sits among them and is no letter).
    if (code >= 0xc0 && code <= 0xde && code != 0xd7)
        return static_cast<quint32>(code + 0x20);
    if (code >= 0xa0 && code <= 0xff)
        return static_cast<quint32>(code);
    if (code >= Qt::Key_F1 && code <= Qt::Key_F35)
        return 0xffbe + static_cast<quint32>(code - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Escape: return 0xff1b;
    case Qt::Key_Tab: return 0xff09;
    case Qt::Key_Backspace: return 0xff08;
    case Qt::Key_Return: return 0xff0d;
    case Qt::Key_Enter: return 0xff8d;
    case Qt::Key_Insert: return 0xff63;
    case Qt::Key_Delete: return 0xffff;
    case Qt::Key_Home: return 0xff50;
    case Qt::Key_End: return 0xff57;
    case Qt::Key_Left: return 0xff51;
    case Qt::Key_Up: return 0xff52;
    case Qt::Key_Right: return 0xff53;
    case Qt::Key_Down: return 0xff54;
    case Qt::Key_PageUp: return 0xff55;
    case Qt::Key_PageDown: return 0xff56;
    case Qt::Key_Print: return 0xff61;
    default: return noSymbol;
    }
}

quint16 modifierMask(Qt::KeyboardModifiers modifiers)
{
    quint16 mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & Qt::AltModifier)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & Qt::MetaModifier)
        mask |= XCB_MOD_MASK_4;
    return mask;
}
} // namespace

std::unique_ptr<X11GlobalHotKeys> X11GlobalHotKeys::create(QObject* parent)
{
    const auto display = openXcbConnection();
    if (!display)
        return nullptr;
    return std::unique_ptr<X11GlobalHotKeys>(new X11GlobalHotKeys(display->connection, display->root, parent));
}

X11GlobalHotKeys::X11GlobalHotKeys(xcb_connection_t* connection, quint32 root, QObject* parent)
    : GlobalHotKeys(parent), m_connection(connection), m_root(root), m_symbols(xcb_key_symbols_alloc(connection))
{
    loadLockMasks();
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11GlobalHotKeys::readEvents);
}

X11GlobalHotKeys::~X11GlobalHotKeys()
{
    for (const Grab& grab : std::as_const(m_grabs))
        releaseGrab(grab);
    delete m_notifier;
    xcb_key_symbols_free(m_symbols);
    xcb_disconnect(m_connection);
}

void X11GlobalHotKeys::loadLockMasks()
{
    m_numLockMask = 0;
    m_scrollLockMask = 0;
    Reply<xcb_keycode_t> numLock(xcb_key_symbols_get_keycode(m_symbols, numLockSymbol));
    Reply<xcb_keycode_t> scrollLock(xcb_key_symbols_get_keycode(m_symbols, scrollLockSymbol));
    auto contains = [](const xcb_keycode_t* codes, xcb_keycode_t code) {
        for (; codes && *codes; ++codes)
            if (*codes == code)
                return true;
        return false;
    };
    forEachModifierKey(m_connection, [&](int modifier, xcb_keycode_t code) {
        if (contains(numLock.get(), code))
            m_numLockMask = static_cast<quint16>(1u << modifier);
        if (contains(scrollLock.get(), code))
            m_scrollLockMask = static_cast<quint16>(1u << modifier);
    });
}

quint8 X11GlobalHotKeys::keycodeFor(quint32 keysym) const
{
    if (keysym == noSymbol)
        return 0;
    // Column by column: the first columns are the first layout's, so its key wins over a key that
    // types the keysym only in another layout.
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    for (int column = 0; column < 8; ++column) {
        for (int code = setup->min_keycode; code <= setup->max_keycode; ++code) {
            if (xcb_key_symbols_get_keysym(m_symbols, xcb_keycode_t(code), column) == keysym)
                return quint8(code);
        }
    }
    return 0;
}

bool X11GlobalHotKeys::placeGrab(Grab& grab)
{
    grab.variants.clear();
    // Every combination of the locks that are on a modifier.
    QList<quint16> variants{0};
    for (const quint16 lock : {quint16(XCB_MOD_MASK_LOCK), m_numLockMask, m_scrollLockMask}) {
        if (lock == 0 || (lock & grab.modifiers))
            continue;
        for (const quint16 variant : QList<quint16>(variants))
            variants << static_cast<quint16>(variant | lock);
    }
    std::vector<xcb_void_cookie_t> cookies;
    for (quint16 variant : variants)
        cookies.push_back(xcb_grab_key_checked(m_connection, 1, m_root, grab.modifiers | variant, grab.keycode,
                                               XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    bool refused = false;
    for (size_t i = 0; i < cookies.size(); ++i) {
        Reply<xcb_generic_error_t> error(xcb_request_check(m_connection, cookies[i]));
        if (error)
            refused = true;
        else
            grab.variants << variants[static_cast<qsizetype>(i)];
    }
    // The checks were round trips: events may wait in xcb's queue without waking the notifier.
    QMetaObject::invokeMethod(this, &X11GlobalHotKeys::readEvents, Qt::QueuedConnection);
    if (refused) {
        releaseGrab(grab);
        grab.variants.clear();
    }
    return !refused;
}

GlobalHotKeys::GrabResult X11GlobalHotKeys::grab(const QString& name, const KeyChord& chord)
{
    const quint32 keysym = keysymFor(chord.key, chord.modifiers.testFlag(Qt::KeypadModifier));
    if (keysym == noSymbol) {
        ungrab(name);
        return GrabResult::unsupportedKey;
    }
    const quint8 keycode = keycodeFor(keysym);
    const quint16 modifiers = modifierMask(chord.modifiers);
    const GrabKey key = grabKey(keysym, modifiers);
    const auto held = m_names.constFind(name);
    const auto kept = held != m_names.constEnd() && *held == key ? m_grabs.constFind(key) : m_grabs.cend();
    if (kept != m_grabs.cend()) {
        if (kept->keycode == 0)
            return GrabResult::unsupportedKey;
        if (!kept->variants.isEmpty())
            return GrabResult::grabbed;
        // Refused on the key it moved to: tried afresh.
    }
    ungrab(name);

    // Another name has the chord already: the server's grab is shared, not made again.
    if (const auto shared = m_grabs.constFind(key); shared != m_grabs.cend()) {
        hold(name, key);
        return shared->keycode == 0 ? GrabResult::unsupportedKey : GrabResult::grabbed;
    }

    Grab grab;
    grab.keysym = keysym;
    grab.keycode = keycode;
    grab.modifiers = modifiers;
    if (keycode == 0) {
        // Kept for a keyboard that types it (another layout set later).
        m_grabs.insert(key, grab);
        hold(name, key);
        return GrabResult::unsupportedKey;
    }
    if (!placeGrab(grab))
        return GrabResult::heldByAnotherProgram;
    m_grabs.insert(key, grab);
    hold(name, key);
    return GrabResult::grabbed;
}

bool X11GlobalHotKeys::moveGrabs(bool locksMoved)
{
    bool moved = false;
    for (Grab& grab : m_grabs) {
        const quint8 keycode = keycodeFor(grab.keysym);
        // The server says the mapping changed also when a key of another keyboard (XTEST's
        // among them) is pressed: a grab that stays as it is keeps its press.
        if (keycode == grab.keycode && (keycode == 0 || (!locksMoved && !grab.variants.isEmpty())))
            continue;
        releaseGrab(grab);
        grab.variants.clear();
        grab.pressed = false;
        grab.keycode = keycode;
        if (keycode != 0)
            placeGrab(grab);
        moved = true;
    }
    return moved;
}

void X11GlobalHotKeys::hold(const QString& name, GrabKey key)
{
    m_names.insert(name, key);
    if (!m_order.contains(name))
        m_order << name;
}

void X11GlobalHotKeys::ungrab(const QString& name)
{
    const auto found = m_names.constFind(name);
    if (found == m_names.constEnd())
        return;
    const GrabKey key = *found;
    m_names.erase(found);
    if (std::find(m_names.cbegin(), m_names.cend(), key) != m_names.cend())
        return; // other names still have the chord
    const auto grab = m_grabs.constFind(key);
    if (grab == m_grabs.cend())
        return;
    releaseGrab(*grab);
    m_grabs.erase(grab);
}

void X11GlobalHotKeys::releaseGrab(const Grab& grab)
{
    for (quint16 variant : grab.variants)
        xcb_ungrab_key(m_connection, grab.keycode, m_root, grab.modifiers | variant);
    xcb_flush(m_connection);
}

void X11GlobalHotKeys::processPendingEvents()
{
    Reply<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    readEvents();
}

void X11GlobalHotKeys::readEvents()
{
    if (xcb_connection_has_error(m_connection)) {
        m_notifier->setEnabled(false);
        return;
    }
    std::vector<Reply<xcb_generic_event_t>> events;
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
        events.emplace_back(event);

    bool remap = false;
    const quint16 ignored = XCB_MOD_MASK_LOCK | m_numLockMask | m_scrollLockMask;
    for (size_t i = 0; i < events.size(); ++i) {
        const quint8 type = events[i]->response_type & 0x7f;
        if (type == XCB_MAPPING_NOTIFY) {
            xcb_refresh_keyboard_mapping(m_symbols, reinterpret_cast<xcb_mapping_notify_event_t*>(events[i].get()));
            remap = true;
            continue;
        }
        if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
            continue;
        auto* key = reinterpret_cast<xcb_key_press_event_t*>(events[i].get());
        if (type == XCB_KEY_RELEASE && i + 1 < events.size()) {
            // Auto-repeat sends a release and a press with the same time stamp: the key is still held.
            auto* next = reinterpret_cast<xcb_key_press_event_t*>(events[i + 1].get());
            if ((next->response_type & 0x7f) == XCB_KEY_PRESS && next->detail == key->detail
                && next->time == key->time) {
                ++i;
                continue;
            }
        }
        std::optional<GrabKey> releasedGrab;
        for (Grab& grab : m_grabs) {
            if (grab.keycode == 0 || grab.keycode != key->detail)
                continue;
            if (type == XCB_KEY_PRESS) {
                grab.pressed = (key->state & ~ignored & 0xff) == grab.modifiers;
            } else if (grab.pressed) {
                grab.pressed = false;
                releasedGrab = grabKey(grab.keysym, grab.modifiers);
            }
        }
        if (!releasedGrab)
            continue;
        // Every name that has the chord hears it. A handler may change the grabs: a name that no
        // longer has the chord by its turn is left out.
        const QStringList names = m_order;
        for (const QString& name : names) {
            const auto held = m_names.constFind(name);
            if (held != m_names.constEnd() && *held == *releasedGrab)
                emit released(name);
        }
    }
    if (remap) {
        const quint16 numLock = m_numLockMask;
        const quint16 scrollLock = m_scrollLockMask;
        loadLockMasks();
        const bool moved = moveGrabs(m_numLockMask != numLock || m_scrollLockMask != scrollLock);
        QMetaObject::invokeMethod(this, &X11GlobalHotKeys::readEvents, Qt::QueuedConnection);
        if (moved)
            emit keysMoved();
    }
}
