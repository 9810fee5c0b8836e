#pragma once

#include <QList>

#include <cstdint>

struct xcb_connection_t;
struct _XCBKeySymbols;

// Synthetic input for x11 tests through the XTEST extension, on a connection of its own. Every
// call returns once the server has processed the input, so the events are already on their
// way to the clients that listen. Buttons and keys still held when the driver goes (a test that
// failed halfway through a drag) are released then: the server keeps them down otherwise, and
// every later test's clicks would land in that drag.
class XTestDriver {
public:
    XTestDriver();
    ~XTestDriver();
    XTestDriver(const XTestDriver&) = delete;
    XTestDriver& operator=(const XTestDriver&) = delete;

    bool isAvailable() const;

    void moveTo(int x, int y);
    void pressButton(int button);
    void releaseButton(int button);
    // Keys by X keysym (for example 0xffe3 Control_L, 0xffe9 Alt_L, 'n').
    void pressKey(std::uint32_t keysym);
    void releaseKey(std::uint32_t keysym);
    // Presses the keys in order and releases them in reverse order.
    void tap(const QList<std::uint32_t>& keysyms);
    // The same by keycode: the physical keys, whatever the keyboard's layout types on them.
    void tapKeycodes(const QList<std::uint8_t>& keycodes);

    // Grabs a key on the root window from this connection, as another program would.
    bool grabKey(std::uint32_t keysym, std::uint16_t modifierMask);
    // Gives such a grab back; returns once the server has.
    void ungrabKey(std::uint32_t keysym, std::uint16_t modifierMask);

    static constexpr std::uint32_t controlL = 0xffe3;
    static constexpr std::uint32_t altL = 0xffe9;
    static constexpr std::uint32_t shiftL = 0xffe1;
    static constexpr std::uint32_t escape = 0xff1b;

private:
    void fake(std::uint8_t type, std::uint8_t detail, int x = 0, int y = 0);
    std::uint8_t keycode(std::uint32_t keysym) const;
    void sync();

    xcb_connection_t* m_connection = nullptr;
    _XCBKeySymbols* m_symbols = nullptr;
    std::uint32_t m_root = 0;
    QList<std::uint8_t> m_heldButtons;
    QList<std::uint8_t> m_heldKeys;
};
