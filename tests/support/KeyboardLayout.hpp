#pragma once

#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>

// The X server's keyboard layout for one x11 test: `set` switches it the way the user's
// `setxkbmap` does (the server tells every client its mapping changed), `lockGroup` makes another
// of its layouts the active one. The keymap and group the server had are put back when the object
// goes, so the tests after it type on the keyboard they expect.
class KeyboardLayout {
public:
    KeyboardLayout();
    ~KeyboardLayout();
    KeyboardLayout(const KeyboardLayout&) = delete;
    KeyboardLayout& operator=(const KeyboardLayout&) = delete;

    // Whether the server's keymap could be saved (and so the layout changed); false without xkbcomp.
    bool isAvailable() const { return m_saved; }

    // Runs setxkbmap with these arguments ("-layout", "us,us", "-variant", "dvorak,"); true when it
    // succeeded.
    bool set(const QStringList& setxkbmapArguments);
    // Locks the keyboard's active group (0 for the first layout); true when the server did.
    bool lockGroup(int group);

    // Physical keys on the server's (evdev) keycodes, whatever the layout types on them.
    static constexpr std::uint8_t controlKey = 37;
    static constexpr std::uint8_t altKey = 64;

private:
    QTemporaryDir m_folder;
    QString m_keymap;
    bool m_saved = false;
};
