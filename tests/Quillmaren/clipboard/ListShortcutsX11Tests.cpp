// Ctrl+1..9 of the panel's lists on the keyboard's real layout: Ctrl with the key that types a
// digit asks for that digit's entry, with or without Shift, also where the digit row types the
// digits only with Shift (French and Belgian AZERTY), as the user sets the layout while the
// program runs.
#include "KeyboardLayout.hpp"
#include "PageHost.hpp"
#include "platform/linux/X11DigitKeys.hpp"
#include "XTestDriver.hpp"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {
constexpr std::uint8_t shiftKey = 50;
// The digit row on the server's (evdev) keycodes: the key of 1 is 10, ..., the key of 9 is 18.
constexpr std::uint8_t digitKey(int digit) { return std::uint8_t(9 + digit); }
constexpr std::uint8_t letterQKey = 24; // "a" on AZERTY, "'" on Dvorak
} // namespace

TEST(ListShortcutsX11, CtrlWithADigitsKeyAsksForItsEntryOnEveryLayout)
{
    XTestDriver driver;
    if (!driver.isAvailable())
        GTEST_SKIP() << "no X server with XTEST";
    KeyboardLayout layout;
    if (!layout.isAvailable())
        GTEST_SKIP() << "no xkbcomp to save the keyboard's layout";
    std::unique_ptr<X11DigitKeys> keys = X11DigitKeys::create();
    ASSERT_TRUE(keys);
    PageHost host;
    QQuickItem* shortcuts =
        host.load(QStringLiteral("clipboard/ListShortcuts.qml"), {{"digitKeys", QVariant::fromValue<DigitKeys*>(keys.get())}},
                  QSize(200, 100));
    ASSERT_TRUE(shortcuts) << host.warnings.join(u'\n').toStdString();
    host.window().requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window()));
    QSignalSpy activated(shortcuts, SIGNAL(activated(int)));

    struct Case {
        const char* name;
        QStringList layout; // setxkbmap's arguments
        int group;          // the active one
        std::uint8_t key;
        bool shift;
        int expected; // the entry asked for, 0 for none
    };
    const Case cases[] = {
        {"French, the key of 1 (&) unshifted", {"-layout", "fr"}, 0, digitKey(1), false, 1},
        {"French, the key of 1 with Shift", {"-layout", "fr"}, 0, digitKey(1), true, 1},
        {"French, the key of 2 (é)", {"-layout", "fr"}, 0, digitKey(2), false, 2},
        {"French, the key of 3 (\")", {"-layout", "fr"}, 0, digitKey(3), false, 3},
        {"French, the key of 6 (-)", {"-layout", "fr"}, 0, digitKey(6), false, 6},
        {"French, the key of 7 (è)", {"-layout", "fr"}, 0, digitKey(7), false, 7},
        {"French, the key of 8 (_)", {"-layout", "fr"}, 0, digitKey(8), false, 8},
        {"French, the key of 9 (ç)", {"-layout", "fr"}, 0, digitKey(9), false, 9},
        {"French, a letter is no entry", {"-layout", "fr"}, 0, letterQKey, false, 0},
        {"Belgian, the key of 6 (§)", {"-layout", "be"}, 0, digitKey(6), false, 6},
        {"Belgian, the key of 8 (!)", {"-layout", "be"}, 0, digitKey(8), false, 8},
        {"US, the key of 1", {"-layout", "us"}, 0, digitKey(1), false, 1},
        {"US, the key of 5", {"-layout", "us"}, 0, digitKey(5), false, 5},
        {"German, the key of 9", {"-layout", "de"}, 0, digitKey(9), false, 9},
        {"Dvorak, the key of 4", {"-layout", "us", "-variant", "dvorak"}, 0, digitKey(4), false, 4},
        {"US, then French; French active", {"-layout", "us,fr"}, 1, digitKey(2), false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(layout.set(c.layout));
        ASSERT_TRUE(layout.lockGroup(c.group));
        keys->processPendingEvents();
        activated.clear();
        QList<std::uint8_t> chord{KeyboardLayout::controlKey};
        if (c.shift)
            chord << shiftKey;
        chord << c.key;
        driver.tapKeycodes(chord);
        if (c.expected) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !activated.isEmpty(); }, 3000));
            EXPECT_EQ(activated.takeFirst().value(0).toInt(), c.expected);
        } else {
            QTest::qWait(200);
            EXPECT_TRUE(activated.isEmpty());
        }
    }
    host.unload();
}
