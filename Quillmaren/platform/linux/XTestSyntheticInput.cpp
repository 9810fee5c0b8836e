#include "platform/linux/XTestSyntheticInput.hpp"

#include "platform/FrontmostApplication.hpp"
#include "platform/linux/Xcb.hpp"
#include "platform/linux/XkbKeymap.hpp"

#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <QList>
#include <QSet>

namespace {
constexpr std::uint32_t controlL = 0xffe3;
constexpr std::uint32_t shiftL = 0xffe1;
constexpr std::uint32_t altL = 0xffe9;
constexpr std::uint32_t superL = 0xffeb;
} // namespace

std::unique_ptr<XTestSyntheticInput> XTestSyntheticInput::create(FrontmostApplication& frontmost)
{
    const auto display = openXcbConnection();
    if (!display)
        return nullptr;
    return std::unique_ptr<XTestSyntheticInput>(new XTestSyntheticInput(display->connection, frontmost));
}

XTestSyntheticInput::XTestSyntheticInput(xcb_connection_t* connection, FrontmostApplication& frontmost)
    : m_connection(connection), m_frontmost(frontmost), m_xkb(XkbKeymap::start(connection))
{
    refresh();
}

XTestSyntheticInput::~XTestSyntheticInput()
{
    xcb_disconnect(m_connection);
}

bool XTestSyntheticInput::refresh()
{
    XcbReply<xcb_test_get_version_reply_t> version(
        xcb_test_get_version_reply(m_connection, xcb_test_get_version(m_connection, 2, 2), nullptr));
    m_trusted = version != nullptr;
    return m_trusted;
}

std::uint32_t XTestSyntheticInput::keysym(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return std::uint32_t('a' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return std::uint32_t(key);
    switch (key) {
    case Qt::Key_Tab: return 0xff09;
    case Qt::Key_Return: return 0xff0d;
    case Qt::Key_Enter: return 0xff8d;
    case Qt::Key_Escape: return 0xff1b;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_Backspace: return 0xff08;
    case Qt::Key_Insert: return 0xff63;
    default: return 0;
    }
}

std::optional<QList<xcb_keycode_t>> XTestSyntheticInput::keycodes(const QList<std::uint32_t>& keysyms) const
{
    QList<xcb_keycode_t> codes;
    if (m_xkb) {
        const std::optional<XkbKeymap> keymap = XkbKeymap::read(m_connection);
        const std::optional<int> group = XkbKeymap::activeGroup(m_connection);
        if (!keymap || !group)
            return std::nullopt;
        for (std::uint32_t keysym : keysyms) {
            const xcb_keycode_t code = keymap->keycode(keysym, *group);
            if (!code)
                return std::nullopt;
            codes << code;
        }
        return codes;
    }
    // A server without XKB has one group: the core mapping read now.
    const std::unique_ptr<xcb_key_symbols_t, void (*)(xcb_key_symbols_t*)> symbols(
        xcb_key_symbols_alloc(m_connection), xcb_key_symbols_free);
    for (std::uint32_t keysym : keysyms) {
        XcbReply<xcb_keycode_t> found(keysym ? xcb_key_symbols_get_keycode(symbols.get(), keysym) : nullptr);
        if (!found || !found.get()[0])
            return std::nullopt;
        codes << found.get()[0];
    }
    return codes;
}

void XTestSyntheticInput::fake(std::uint8_t type, xcb_keycode_t code)
{
    xcb_test_fake_input(m_connection, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

bool XTestSyntheticInput::post(const Keystroke& keystroke, qint64 processId)
{
    if (!m_trusted || processId <= 0)
        return false;
    const std::optional<AppProcess> front = m_frontmost.current();
    if (!front || front->processId != processId)
        return false;
    // The modifiers' keysyms, then the key's.
    QList<std::uint32_t> symbols;
    const std::pair<Qt::KeyboardModifier, std::uint32_t> wanted[] = {
        {Qt::ControlModifier, controlL}, {Qt::ShiftModifier, shiftL}, {Qt::AltModifier, altL}, {Qt::MetaModifier, superL}};
    for (const auto& [modifier, symbol] : wanted) {
        if (keystroke.modifiers.testFlag(modifier))
            symbols << symbol;
    }
    symbols << keysym(keystroke.key);
    std::optional<QList<xcb_keycode_t>> codes = keycodes(symbols);
    if (!codes)
        return false;
    const xcb_keycode_t key = codes->takeLast();
    const QList<xcb_keycode_t> modifiers = *codes;

    // Modifier keys the keyboard holds right now (the user's Alt of Alt+Return, say).
    QSet<xcb_keycode_t> modifierKeys;
    forEachModifierKey(m_connection, [&](int, xcb_keycode_t code) { modifierKeys.insert(code); });
    QList<xcb_keycode_t> held;
    XcbReply<xcb_query_keymap_reply_t> keymap(
        xcb_query_keymap_reply(m_connection, xcb_query_keymap(m_connection), nullptr));
    if (keymap) {
        for (xcb_keycode_t code : modifierKeys) {
            if (keymap->keys[code / 8] & (1 << (code % 8)))
                held.append(code);
        }
    }

    for (xcb_keycode_t code : held)
        fake(XCB_KEY_RELEASE, code);
    for (xcb_keycode_t code : modifiers)
        fake(XCB_KEY_PRESS, code);
    fake(XCB_KEY_PRESS, key);
    fake(XCB_KEY_RELEASE, key);
    for (auto it = modifiers.crbegin(); it != modifiers.crend(); ++it)
        fake(XCB_KEY_RELEASE, *it);
    for (xcb_keycode_t code : held)
        fake(XCB_KEY_PRESS, code);
    // Returns once the server has processed the batch.
    XcbReply<xcb_get_input_focus_reply_t> sync(
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    // Nothing here reads events; those every client gets (mapping changes) are not kept.
    while (xcb_generic_event_t* event = xcb_poll_for_queued_event(m_connection))
        std::free(event);
    return sync != nullptr;
}
