#pragma once

#include <QList>

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>

// Which key types a keysym on the keyboard as it is now, the way XKB lays the keyboard out: each
// key has up to four groups (the layouts the user switches between) of one or more levels (its
// symbol alone, with Shift, ...), and one group is the active one. The core protocol's keyboard
// mapping flattens the groups into one row of symbols per key, so a lookup there can find a key
// that types the keysym in a group other than the active one; a key pressed through XTEST then
// types another symbol (with Dvorak active on a keyboard that also has US, the US "v" key types "k").
//
// A keymap is a snapshot: read it again when the keyboard changes. Reading needs XKB started on the
// connection once (`start`).
class XkbKeymap {
public:
    // One key's symbols: `groupInfo` as XKB gives it (the number of groups in its low four bits,
    // what an active group beyond them means in the upper ones), `width` levels per group, and the
    // symbols group after group.
    struct Key {
        xcb_keycode_t code = 0;
        std::uint8_t groupInfo = 0;
        std::uint8_t width = 0;
        QList<std::uint32_t> symbols;
    };

    XkbKeymap() = default;
    explicit XkbKeymap(QList<Key> keys) : m_keys(std::move(keys)) {}

    // Starts XKB on `connection`; false where the server has no XKB.
    static bool start(xcb_connection_t* connection);
    // The core keyboard's symbols; nothing when the server did not answer.
    static std::optional<XkbKeymap> read(xcb_connection_t* connection);
    // The core keyboard's active group (0 for the first); nothing when the server did not answer.
    static std::optional<int> activeGroup(xcb_connection_t* connection);

    // The group of `key` that is in effect while `group` is active: a key with fewer groups
    // wraps the number round, keeps to its last group or goes to the group it names, as its
    // group information says. Nothing for a key without symbols.
    static std::optional<int> effectiveGroup(const Key& key, int group);

    // The lowest key that types `keysym` with no modifier held while `group` is active; 0 when
    // no key does.
    xcb_keycode_t keycode(std::uint32_t keysym, int group) const;

    // What the key that types `keysym` while `group` is active types with no modifier held:
    // `keysym` itself where a key types it unshifted, else the first symbol of the lowest key
    // that types it on another level (with Shift: "&" for "1" on a French keyboard); 0 when no
    // key types it.
    std::uint32_t unshiftedOfKeyTyping(std::uint32_t keysym, int group) const;

private:
    QList<Key> m_keys;
};
