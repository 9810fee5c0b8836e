#include "XTestDriver.hpp"

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <cstdlib>

XTestDriver::XTestDriver()
{
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_connection))
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (screens.rem)
        m_root = screens.data->root;
    m_symbols = xcb_key_symbols_alloc(m_connection);
}

XTestDriver::~XTestDriver()
{
    if (!xcb_connection_has_error(m_connection)) {
        // Copies: each release takes its button or key off the list.
        const QList<std::uint8_t> buttons = m_heldButtons, keys = m_heldKeys;
        for (std::uint8_t button : buttons)
            fake(XCB_BUTTON_RELEASE, button);
        for (std::uint8_t key : keys)
            fake(XCB_KEY_RELEASE, key);
    }
    if (m_symbols)
        xcb_key_symbols_free(m_symbols);
    xcb_disconnect(m_connection);
}

bool XTestDriver::isAvailable() const
{
    if (xcb_connection_has_error(m_connection) || !m_root)
        return false;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(m_connection, &xcb_test_id);
    return extension && extension->present;
}

void XTestDriver::sync()
{
    free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

void XTestDriver::fake(std::uint8_t type, std::uint8_t detail, int x, int y)
{
    QList<std::uint8_t>& held = type == XCB_BUTTON_PRESS || type == XCB_BUTTON_RELEASE ? m_heldButtons : m_heldKeys;
    if (type == XCB_BUTTON_PRESS || type == XCB_KEY_PRESS) {
        if (!held.contains(detail))
            held.append(detail);
    } else if (type != XCB_MOTION_NOTIFY) {
        held.removeAll(detail);
    }
    xcb_test_fake_input(m_connection, type, detail, XCB_CURRENT_TIME, type == XCB_MOTION_NOTIFY ? m_root : XCB_NONE,
                        static_cast<int16_t>(x), static_cast<int16_t>(y), 0);
    sync();
}

std::uint8_t XTestDriver::keycode(std::uint32_t keysym) const
{
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(m_symbols, keysym);
    const std::uint8_t code = codes ? codes[0] : 0;
    free(codes);
    return code;
}

void XTestDriver::moveTo(int x, int y) { fake(XCB_MOTION_NOTIFY, 0, x, y); }
void XTestDriver::pressButton(int button) { fake(XCB_BUTTON_PRESS, static_cast<std::uint8_t>(button)); }
void XTestDriver::releaseButton(int button) { fake(XCB_BUTTON_RELEASE, static_cast<std::uint8_t>(button)); }
void XTestDriver::pressKey(std::uint32_t keysym) { fake(XCB_KEY_PRESS, keycode(keysym)); }
void XTestDriver::releaseKey(std::uint32_t keysym) { fake(XCB_KEY_RELEASE, keycode(keysym)); }

void XTestDriver::tap(const QList<std::uint32_t>& keysyms)
{
    for (std::uint32_t keysym : keysyms)
        pressKey(keysym);
    for (auto it = keysyms.crbegin(); it != keysyms.crend(); ++it)
        releaseKey(*it);
}

void XTestDriver::tapKeycodes(const QList<std::uint8_t>& keycodes)
{
    for (std::uint8_t code : keycodes)
        fake(XCB_KEY_PRESS, code);
    for (auto it = keycodes.crbegin(); it != keycodes.crend(); ++it)
        fake(XCB_KEY_RELEASE, *it);
}

bool XTestDriver::grabKey(std::uint32_t keysym, std::uint16_t modifierMask)
{
    xcb_generic_error_t* error = xcb_request_check(
        m_connection, xcb_grab_key_checked(m_connection, 1, m_root, modifierMask, keycode(keysym),
                                           XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    free(error);
    return error == nullptr;
}

void XTestDriver::ungrabKey(std::uint32_t keysym, std::uint16_t modifierMask)
{
    xcb_ungrab_key(m_connection, keycode(keysym), m_root, modifierMask);
    sync();
}
