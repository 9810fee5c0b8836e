#include "platform/linux/XkbKeymap.hpp"

#include "platform/linux/Xcb.hpp"

// xkb.h names a member "explicit", which C++ reserves.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

namespace {
constexpr std::uint8_t groupCountMask = 0x0f;
constexpr std::uint8_t outOfRangeMask = 0xc0;
constexpr std::uint8_t clampIntoRange = 0x40;
constexpr std::uint8_t redirectIntoRange = 0x80;
} // namespace

bool XkbKeymap::start(xcb_connection_t* connection)
{
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_xkb_id);
    if (!extension || !extension->present)
        return false;
    XcbReply<xcb_xkb_use_extension_reply_t> reply(xcb_xkb_use_extension_reply(
        connection, xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr));
    return reply && reply->supported;
}

std::optional<XkbKeymap> XkbKeymap::read(xcb_connection_t* connection)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    XcbReply<xcb_xkb_get_map_reply_t> reply(xcb_xkb_get_map_reply(
        connection,
        xcb_xkb_get_map(connection, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_MAP_PART_KEY_SYMS, 0, 0, 0, setup->min_keycode,
                        std::uint8_t(count), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
        nullptr));
    if (!reply || !(reply->present & XCB_XKB_MAP_PART_KEY_SYMS))
        return std::nullopt;
    xcb_xkb_get_map_map_t parts{};
    xcb_xkb_get_map_map_unpack(xcb_xkb_get_map_map(reply.get()), reply->nTypes, reply->nKeySyms, reply->nKeyActions,
                               reply->totalActions, reply->totalKeyBehaviors, reply->virtualMods,
                               reply->totalKeyExplicit, reply->totalModMapKeys, reply->totalVModMapKeys,
                               reply->present, &parts);
    QList<Key> keys;
    keys.reserve(reply->nKeySyms);
    xcb_xkb_key_sym_map_iterator_t it = xcb_xkb_get_map_map_syms_rtrn_iterator(reply.get(), &parts);
    for (int i = 0; it.rem > 0; ++i, xcb_xkb_key_sym_map_next(&it)) {
        Key key;
        key.code = xcb_keycode_t(reply->firstKeySym + i);
        key.groupInfo = it.data->groupInfo;
        key.width = it.data->width;
        const xcb_keysym_t* symbols = xcb_xkb_key_sym_map_syms(it.data);
        const int length = xcb_xkb_key_sym_map_syms_length(it.data);
        key.symbols = QList<std::uint32_t>(symbols, symbols + length);
        keys << key;
    }
    return XkbKeymap(std::move(keys));
}

std::optional<int> XkbKeymap::activeGroup(xcb_connection_t* connection)
{
    XcbReply<xcb_xkb_get_state_reply_t> state(
        xcb_xkb_get_state_reply(connection, xcb_xkb_get_state(connection, XCB_XKB_ID_USE_CORE_KBD), nullptr));
    if (!state)
        return std::nullopt;
    return int(state->group);
}

std::optional<int> XkbKeymap::effectiveGroup(const Key& key, int group)
{
    const int groups = key.groupInfo & groupCountMask;
    if (groups == 0 || key.width == 0)
        return std::nullopt;
    if (group >= 0 && group < groups)
        return group;
    switch (key.groupInfo & outOfRangeMask) {
    case clampIntoRange:
        return group < 0 ? 0 : groups - 1;
    case redirectIntoRange: {
        const int target = (key.groupInfo >> 4) & 0x03;
        return target < groups ? target : 0;
    }
    default: // wrap
        return ((group % groups) + groups) % groups;
    }
}

xcb_keycode_t XkbKeymap::keycode(std::uint32_t keysym, int group) const
{
    if (keysym == 0)
        return 0;
    for (const Key& key : m_keys) {
        const std::optional<int> effective = effectiveGroup(key, group);
        if (!effective)
            continue;
        const qsizetype first = qsizetype(*effective) * key.width;
        if (first < key.symbols.size() && key.symbols[first] == keysym)
            return key.code;
    }
    return 0;
}

std::uint32_t XkbKeymap::unshiftedOfKeyTyping(std::uint32_t keysym, int group) const
{
    if (keysym == 0)
        return 0;
    if (keycode(keysym, group) != 0)
        return keysym;
    for (const Key& key : m_keys) {
        const std::optional<int> effective = effectiveGroup(key, group);
        if (!effective)
            continue;
        const qsizetype first = qsizetype(*effective) * key.width;
        for (qsizetype level = 1; level < key.width && first + level < key.symbols.size(); ++level) {
            if (key.symbols[first + level] == keysym)
                return key.symbols[first];
        }
    }
    return 0;
}
