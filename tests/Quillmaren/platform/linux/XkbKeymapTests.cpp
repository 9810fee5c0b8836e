// Which key types a keysym in the active group, on keymaps laid out as XKB gives them.
#include "platform/linux/XkbKeymap.hpp"

#include <gtest/gtest.h>

namespace {
constexpr std::uint32_t v = 'v', k = 'k', period = '.', tab = 0xff09;
constexpr std::uint32_t cyrillicEm = 0x6cd, cyrillicKa = 0x6cb;
constexpr std::uint8_t wrap = 0x00, clamp = 0x40;
// Out of range goes to the group in bits 4 and 5.
constexpr std::uint8_t redirectTo(int group) { return std::uint8_t(0x80 | group << 4); }

// A key of `groups` groups of two levels each; `symbols` lists them group after group.
XkbKeymap::Key key(xcb_keycode_t code, int groups, QList<std::uint32_t> symbols, std::uint8_t outOfRange = wrap)
{
    return {code, std::uint8_t(outOfRange | groups), 2, std::move(symbols)};
}
} // namespace

TEST(XkbKeymap, FindsTheKeyThatTypesTheKeysymInTheActiveGroup)
{
    // US and Dvorak: the US "v" key (55) types "k" in Dvorak, Dvorak's "v" is the US "." key (60).
    const XkbKeymap usDvorak({key(55, 2, {v, 'V', k, 'K'}), key(60, 2, {period, '>', v, 'V'}), key(23, 1, {tab, tab})});
    const XkbKeymap dvorakUs({key(55, 2, {k, 'K', v, 'V'}), key(60, 2, {v, 'V', period, '>'})});
    // US and Russian: no key types "v" in Russian.
    const XkbKeymap usRussian({key(55, 2, {v, 'V', cyrillicEm, 0x6ed}), key(45, 2, {k, 'K', cyrillicKa, 0x6eb})});
    // A key with one group, and what it does when the second one is active.
    const XkbKeymap oneGroupWrap({key(55, 1, {v, 'V'})});
    const XkbKeymap oneGroupClamp({key(55, 1, {v, 'V'}, clamp)});
    const XkbKeymap threeGroups({key(55, 3, {k, 'K', period, '>', v, 'V'}, redirectTo(2)),
                                 key(56, 2, {k, 'K', cyrillicKa, 0x6eb}, redirectTo(2))});
    struct Case {
        const char* name;
        const XkbKeymap* keymap;
        std::uint32_t keysym;
        int group;
        xcb_keycode_t expected;
    };
    const Case cases[] = {
        {"US active", &usDvorak, v, 0, 55},
        {"Dvorak active, second group", &usDvorak, v, 1, 60},
        {"Dvorak active, first group", &dvorakUs, v, 0, 60},
        {"US active, second group", &dvorakUs, v, 1, 55},
        {"a symbol only the other group types", &usDvorak, period, 1, 0},
        {"a key of one group wraps round", &usDvorak, tab, 1, 23},
        {"no key types it in the active group", &usRussian, v, 1, 0},
        {"the other symbol of that key", &usRussian, cyrillicEm, 1, 55},
        {"a shifted symbol is not the key's own", &usDvorak, 'V', 0, 0},
        {"wrapped into the first group", &oneGroupWrap, v, 3, 55},
        {"clamped to the last group", &oneGroupClamp, v, 2, 55},
        {"redirected beyond its groups", &threeGroups, v, 3, 55},
        {"redirected to a group it lacks: the first", &threeGroups, k, 3, 56},
        {"no keysym", &usDvorak, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(int(c.keymap->keycode(c.keysym, c.group)), int(c.expected));
    }
}

TEST(XkbKeymap, AKeyWithoutSymbolsHasNoGroup)
{
    EXPECT_FALSE(XkbKeymap::effectiveGroup({55, 0, 0, {}}, 0));
    EXPECT_EQ(XkbKeymap::effectiveGroup(key(55, 2, {v, 'V', k, 'K'}), 5), 1);
}

// What the key of a digit types unshifted: the digit where a key types it so, else the first
// symbol of the key that types it with Shift (French "&" for 1), in the active group.
TEST(XkbKeymap, TheUnshiftedSymbolOfTheKeyThatTypesADigit)
{
    constexpr std::uint32_t ampersand = '&', eacute = 0xe9, keypadEnd = 0xff9c, keypadOne = 0xffb1;
    const XkbKeymap us({key(10, 1, {'1', '!'}), key(11, 1, {'2', '@'})});
    const XkbKeymap french({key(10, 1, {ampersand, '1'}), key(11, 1, {eacute, '2'})});
    // US, then French: the same key types "1" or "&" unshifted as the group says.
    const XkbKeymap usFrench({key(10, 2, {'1', '!', ampersand, '1'}), key(11, 2, {'2', '@', eacute, '2'})});
    // The keypad's 1 is another keysym: it never counts as the digit's key.
    const XkbKeymap keypadOnly({key(87, 1, {keypadEnd, keypadOne})});
    struct Case {
        const char* name;
        const XkbKeymap* keymap;
        std::uint32_t digit;
        int group;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"US: the digit itself", &us, '1', 0, '1'},
        {"French: the symbol unshifted", &french, '1', 0, ampersand},
        {"French, a Latin-1 letter", &french, '2', 0, eacute},
        {"US active of US and French", &usFrench, '2', 0, '2'},
        {"French active of US and French", &usFrench, '2', 1, eacute},
        {"no key types it", &us, '3', 0, 0},
        {"the keypad is no digit key", &keypadOnly, '1', 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.keymap->unshiftedOfKeyTyping(c.digit, c.group), c.expected);
    }
}
