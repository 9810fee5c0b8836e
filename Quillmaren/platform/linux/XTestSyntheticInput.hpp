#pragma once

#include "platform/SyntheticInput.hpp"

#include <memory>

#include <xcb/xcb.h>

class FrontmostApplication;
struct _XCBKeySymbols;

// Keystrokes through the XTEST extension, on a connection of its own. X11 delivers them to
// whichever window has the focus, so every post first asks `frontmost` whether the active window
// belongs to the target process.
//
// "Trusted" means the server offers XTEST. A keystroke is, in one batch: the release of every
// modifier key the keyboard holds now, the press of the keystroke's own modifiers (left Control,
// Shift, Alt, Super), the key's press and release, the release of those modifiers, and the press
// again of the keys released at the start, so the user's held keys are as they were and the
// target never sees them in the keystroke. The call returns once the server has processed it.
class XTestSyntheticInput final : public SyntheticInput {
public:
    // Nothing when the display cannot be reached. `frontmost` outlives the object.
    static std::unique_ptr<XTestSyntheticInput> create(FrontmostApplication& frontmost);
    ~XTestSyntheticInput() override;

    bool isTrusted() const override { return m_trusted; }
    bool refresh() override;
    bool post(const Keystroke& keystroke, qint64 processId) override;

    // The X keysym of a Qt key (letters lower-case), or 0 for keys without one here.
    static std::uint32_t keysym(int key);

private:
    XTestSyntheticInput(xcb_connection_t* connection, FrontmostApplication& frontmost);
    xcb_keycode_t keycode(std::uint32_t keysym) const;
    void fake(std::uint8_t type, xcb_keycode_t code);

    xcb_connection_t* m_connection;
    FrontmostApplication& m_frontmost;
    _XCBKeySymbols* m_symbols;
    bool m_trusted = false;
};
