#pragma once

#include "platform/SyntheticInput.hpp"

#include <QList>

#include <memory>
#include <optional>

#include <xcb/xcb.h>

class FrontmostApplication;

// Keystrokes through the XTEST extension, on a connection of its own. X11 delivers them to
// whichever window has the focus, so every post first asks `frontmost` whether the active window
// belongs to the target process.
//
// "Trusted" means the server offers XTEST. A keystroke is, in one batch: the release of every
// modifier key the keyboard holds now, the press of the keystroke's own modifiers (left Control,
// Shift, Alt, Super), the key's press and release, the release of those modifiers, and the press
// again of the keys released at the start, so the user's held keys are as they were and the
// target never sees them in the keystroke. The call returns once the server has processed it.
//
// Each key is the one that types the keystroke's symbol in the keyboard's layout and group as they
// are at the post (read from the server then, so a layout changed or switched meanwhile counts):
// with Dvorak active, Ctrl+V goes out on the key that types "v" in Dvorak. Where no key of the
// active group types it, nothing is posted.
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
    // The keycode of each keysym on the keyboard as it is now, in order; nothing when a keysym has no key.
    std::optional<QList<xcb_keycode_t>> keycodes(const QList<std::uint32_t>& keysyms) const;
    void fake(std::uint8_t type, xcb_keycode_t code);

    xcb_connection_t* m_connection;
    FrontmostApplication& m_frontmost;
    bool m_xkb = false; // XKB started on the connection
    bool m_trusted = false;
};
