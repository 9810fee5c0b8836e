#include "ChildProcess.hpp"
#include "KeyboardLayout.hpp"
#include "ManualScheduler.hpp"
#include "platform/linux/X11GlobalHotKeys.hpp"
#include "settings/ShortcutRecorder.hpp"
#include "shell/HotKeys.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"
#include "XTestDriver.hpp"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>

#include <optional>

#include <gtest/gtest.h>

namespace {
constexpr std::uint32_t capsLock = 0xffe5;
constexpr std::uint32_t numLock = 0xff7f;

class HotKeysX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!driver.isAvailable())
            GTEST_SKIP() << "no X server with XTEST";
        backend = X11GlobalHotKeys::create();
        ASSERT_TRUE(backend);
    }

    // Fires the chord and reports how many releases the backend announced.
    int releasesAfter(const std::function<void()>& input)
    {
        QSignalSpy spy(backend.get(), &GlobalHotKeys::released);
        input();
        backend->processPendingEvents();
        return spy.count();
    }

    TemporaryHome home;
    XTestDriver driver;
    std::unique_ptr<X11GlobalHotKeys> backend;
};
} // namespace

TEST_F(HotKeysX11, ActsOnReleaseOnlyAndIgnoresCapsLockAndNumLock)
{
    HotKeys hotKeys(backend.get(), UserDefaults::standard());
    int toggles = 0;
    QObject context;
    hotKeys.onKeyUp(HotKeys::toggleNotch, &context, [&] { ++toggles; });

    driver.pressKey(XTestDriver::controlL);
    driver.pressKey(XTestDriver::altL);
    driver.pressKey('n');
    backend->processPendingEvents();
    EXPECT_EQ(toggles, 0) << "the press alone does nothing";
    driver.releaseKey('n');
    backend->processPendingEvents();
    EXPECT_EQ(toggles, 1);
    driver.releaseKey(XTestDriver::altL);
    driver.releaseKey(XTestDriver::controlL);

    // Ctrl+N without Alt is not the chord; with CapsLock on it still is.
    driver.tap({XTestDriver::controlL, 'n'});
    backend->processPendingEvents();
    EXPECT_EQ(toggles, 1);
    driver.tap({capsLock});
    driver.tap({XTestDriver::controlL, XTestDriver::altL, 'n'});
    driver.tap({capsLock});
    backend->processPendingEvents();
    EXPECT_EQ(toggles, 2);
    driver.tap({numLock});
    driver.tap({XTestDriver::controlL, XTestDriver::altL, 'n'});
    driver.tap({numLock});
    backend->processPendingEvents();
    EXPECT_EQ(toggles, 3);
}

TEST_F(HotKeysX11, HandlersEndWithTheirContextAndNamesAreSeparate)
{
    HotKeys hotKeys(backend.get(), UserDefaults::standard());
    int texts = 0;
    int shots = 0;
    auto context = std::make_unique<QObject>();
    hotKeys.onKeyUp(HotKeys::grabText, context.get(), [&] { ++texts; });
    hotKeys.onKeyUp(HotKeys::screenshot, context.get(), [&] { ++shots; });
    // Each tap is read before the next one: two synthetic taps within one millisecond would
    // look exactly like auto-repeat (a release and a press with one time stamp).
    for (char key : {'t', 's', 's'}) {
        driver.tap({XTestDriver::controlL, XTestDriver::altL, std::uint32_t(key)});
        backend->processPendingEvents();
    }
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(shots, 2);
    context.reset();
    driver.tap({XTestDriver::controlL, XTestDriver::altL, 't'});
    backend->processPendingEvents();
    EXPECT_EQ(texts, 1);
}

TEST_F(HotKeysX11, RecordedShortcutReplacesTheDefault)
{
    UserDefaults::standard().setValue(HotKeys::defaultsPrefix + HotKeys::toggleNotch, QStringLiteral("Ctrl+Alt+K"));
    HotKeys hotKeys(backend.get(), UserDefaults::standard());
    EXPECT_EQ(hotKeys.shortcut(HotKeys::toggleNotch), (KeyChord{Qt::Key_K, Qt::ControlModifier | Qt::AltModifier}));
    int toggles = 0;
    QObject context;
    hotKeys.onKeyUp(HotKeys::toggleNotch, &context, [&] { ++toggles; });
    EXPECT_EQ(releasesAfter([&] { driver.tap({XTestDriver::controlL, XTestDriver::altL, 'n'}); }), 0);
    EXPECT_EQ(releasesAfter([&] { driver.tap({XTestDriver::controlL, XTestDriver::altL, 'k'}); }), 1);
    EXPECT_EQ(toggles, 1);

    // Text that is no chord falls back to the default.
    UserDefaults::standard().setValue(HotKeys::defaultsPrefix + HotKeys::grabText, QStringLiteral("Ctrl+Alt+"));
    EXPECT_EQ(hotKeys.shortcut(HotKeys::grabText), HotKeys::defaultShortcut(HotKeys::grabText));
}

TEST_F(HotKeysX11, ChordHeldByAnotherProgramIsReportedAndTheOthersStillWork)
{
    ASSERT_TRUE(driver.grabKey('s', XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1));
    ManualScheduler scheduler;
    HotKeys hotKeys(backend.get(), UserDefaults::standard(), &scheduler);
    int toggles = 0;
    QObject context;
    testing::internal::CaptureStderr();
    hotKeys.onKeyUp(HotKeys::screenshot, &context, [] {});
    hotKeys.onKeyUp(HotKeys::toggleNotch, &context, [&] { ++toggles; });
    // Tried again while an instance on its way out might still hold it, then reported.
    scheduler.advance(HotKeys::handOverPatience / 2);
    EXPECT_FALSE(hotKeys.isHeldElsewhere(HotKeys::screenshot));
    for (int step = 0; step < 60; ++step)
        scheduler.advance(HotKeys::handOverRetryInterval);
    EXPECT_TRUE(hotKeys.isHeldElsewhere(HotKeys::screenshot));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors, "[!] hot key Ctrl+Alt+S (screenshot) is held by another program\n");
    driver.tap({XTestDriver::controlL, XTestDriver::altL, 'n'});
    backend->processPendingEvents();
    EXPECT_EQ(toggles, 1);
}

TEST_F(HotKeysX11, AChordTheReplacedInstanceStillHoldsIsTakenOverOnceItIsGone)
{
    // The instance being replaced: still connected, holding Ctrl+Alt+N, when this one starts.
    auto leaving = std::make_unique<XTestDriver>();
    ASSERT_TRUE(leaving->grabKey('n', XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1));
    ManualScheduler scheduler;
    HotKeys hotKeys(backend.get(), UserDefaults::standard(), &scheduler);
    int toggles = 0;
    QObject context;
    testing::internal::CaptureStderr();
    hotKeys.onKeyUp(HotKeys::toggleNotch, &context, [&] { ++toggles; });
    scheduler.advance(1.0);
    EXPECT_FALSE(hotKeys.isHeldElsewhere(HotKeys::toggleNotch));

    // It ends: the server frees its grabs once it has seen the connection close.
    leaving.reset();
    int steps = 0;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            if (++steps * HotKeys::handOverRetryInterval < HotKeys::handOverPatience - 1.5)
                scheduler.advance(HotKeys::handOverRetryInterval);
            return releasesAfter([&] { driver.tap({XTestDriver::controlL, XTestDriver::altL, 'n'}); }) == 1;
        },
        5000));
    EXPECT_EQ(toggles, 1);
    EXPECT_FALSE(hotKeys.isHeldElsewhere(HotKeys::toggleNotch));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(HotKeysX11, AChordRecordedWhileRunningIsGrabbedAtOnce)
{
    HotKeys hotKeys(backend.get(), UserDefaults::standard());
    int toggles = 0;
    QObject context;
    hotKeys.onKeyUp(HotKeys::toggleNotch, &context, [&] { ++toggles; });

    // Recording lets go of every chord; the new one is grabbed once it is stored.
    hotKeys.setPaused(true);
    EXPECT_EQ(releasesAfter([&] { driver.tap({XTestDriver::controlL, XTestDriver::altL, 'n'}); }), 0);
    hotKeys.setPaused(false);
    hotKeys.setShortcut(HotKeys::toggleNotch, KeyChord{Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier});
    EXPECT_EQ(releasesAfter([&] { driver.tap({XTestDriver::controlL, XTestDriver::altL, 'n'}); }), 0)
        << "the old chord is given back";
    EXPECT_EQ(releasesAfter([&] { driver.tap({XTestDriver::controlL, XTestDriver::shiftL, 'j'}); }), 1);
    EXPECT_EQ(toggles, 1);

    // A chord another client holds: refused by the server, reported, and nothing grabbed.
    ASSERT_TRUE(driver.grabKey('p', XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1));
    testing::internal::CaptureStderr();
    hotKeys.setShortcut(HotKeys::toggleNotch, KeyChord{Qt::Key_P, Qt::ControlModifier | Qt::AltModifier});
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(hotKeys.isHeldElsewhere(HotKeys::toggleNotch));
    EXPECT_EQ(releasesAfter([&] { driver.tap({XTestDriver::controlL, XTestDriver::shiftL, 'j'}); }), 0);
}

// Two names with one chord (the panel's Shortcut set to Grab Text's Ctrl+Alt+T in the stored
// settings: the recorder refuses a chord another name has, but a hand-edited or older settings
// file may hold one): both names have it. The display grabs a key only once for this program, so
// changing or clearing one of the names must leave the chord working for the other, and a press
// of it runs every name that has it.
TEST_F(HotKeysX11, AChordSeveralNamesHaveWorksForEachOfThemWhateverTheOthersRecord)
{
    constexpr Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    // A key typed into the recorder of `name`: Ctrl+Alt+key records, Backspace clears, Escape
    // gives up (every chord is let go meanwhile, then grabbed again). A chord another name has is
    // stored as the settings would hold it.
    struct Typed {
        QString name;
        int key;
        Qt::KeyboardModifiers modifiers = ctrlAlt;
    };
    // Ctrl+Alt+key pressed and released: the names whose handlers ran, in order.
    struct Press {
        char key;
        QStringList heard;
    };
    struct Case {
        const char* name;
        QList<Typed> typed;
        QList<Press> presses;
    };
    const QString toggle = HotKeys::toggleNotch;
    const QString text = HotKeys::grabText;
    const QString shot = HotKeys::screenshot;
    const Case cases[] = {
        {"the Shortcut takes Grab Text's chord", {{toggle, Qt::Key_T}}, {{'t', {toggle, text}}, {'n', {}}}},
        {"Grab Text takes the Shortcut's chord", {{text, Qt::Key_N}}, {{'n', {toggle, text}}, {'t', {}}}},
        {"then Grab Text records another",
         {{toggle, Qt::Key_T}, {text, Qt::Key_G}},
         {{'t', {toggle}}, {'g', {text}}}},
        {"then Grab Text is cleared",
         {{toggle, Qt::Key_T}, {text, Qt::Key_Backspace, Qt::NoModifier}},
         {{'t', {toggle}}, {'n', {}}}},
        {"then the Shortcut goes back to its own",
         {{toggle, Qt::Key_T}, {toggle, Qt::Key_N}},
         {{'t', {text}}, {'n', {toggle}}}},
        {"then the Shortcut is cleared",
         {{toggle, Qt::Key_T}, {toggle, Qt::Key_Backspace, Qt::NoModifier}},
         {{'t', {text}}, {'n', {}}}},
        {"then a recording is given up",
         {{toggle, Qt::Key_T}, {shot, Qt::Key_Escape, Qt::NoModifier}},
         {{'t', {toggle, text}}, {'s', {shot}}}},
        {"all three on one chord, then one cleared",
         {{toggle, Qt::Key_T}, {shot, Qt::Key_T}, {text, Qt::Key_Backspace, Qt::NoModifier}},
         {{'t', {toggle, shot}}, {'s', {}}}},
        {"all three on one chord, then two record others",
         {{toggle, Qt::Key_T}, {shot, Qt::Key_T}, {text, Qt::Key_G}, {toggle, Qt::Key_N}},
         {{'t', {shot}}, {'g', {text}}, {'n', {toggle}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        UserDefaults defaults(folder.filePath(QStringLiteral("keys.conf")));
        auto keys = X11GlobalHotKeys::create();
        ASSERT_TRUE(keys);
        HotKeys hotKeys(keys.get(), defaults);
        QStringList heard;
        QObject context;
        for (const QString& name : {toggle, text, shot})
            hotKeys.onKeyUp(name, &context, [&heard, name] { heard << name; });
        for (const Typed& typed : c.typed) {
            const KeyChord chord{Qt::Key(typed.key), typed.modifiers};
            bool another = false;
            for (const QString& other : {toggle, text, shot})
                another = another || (other != typed.name && hotKeys.shortcut(other) == chord);
            if (another) {
                hotKeys.setShortcut(typed.name, chord);
                continue;
            }
            ShortcutRecorder recorder;
            recorder.setHotKeys(&hotKeys);
            recorder.setName(typed.name);
            recorder.startRecording();
            recorder.keyPressed(typed.key, int(typed.modifiers));
            ASSERT_FALSE(recorder.isRecording());
        }
        for (const Press& press : c.presses) {
            heard.clear();
            driver.tap({XTestDriver::controlL, XTestDriver::altL, std::uint32_t(press.key)});
            keys->processPendingEvents();
            const auto names = [](const QStringList& list) { return list.join(QStringLiteral(", ")).toStdString(); };
            EXPECT_EQ(names(heard), names(press.heard)) << "Ctrl+Alt+" << press.key;
        }
    }
}

// The replaced instance was stopped when this one started, and quits only once it is resumed,
// long after the hand-over's patience: the chord it held is taken then, and nothing is tried
// any more once it is.
TEST_F(HotKeysX11, AChordHeldElsewhereIsTakenOnceItsHolderLetsGo)
{
    auto holder = std::make_unique<XTestDriver>();
    ASSERT_TRUE(holder->grabKey('n', XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1));
    ManualScheduler scheduler;
    HotKeys hotKeys(backend.get(), UserDefaults::standard(), &scheduler);
    QSignalSpy changes(&hotKeys, &HotKeys::shortcutChanged);
    int toggles = 0;
    QObject context;
    testing::internal::CaptureStderr();
    hotKeys.onKeyUp(HotKeys::toggleNotch, &context, [&] { ++toggles; });
    for (double waited = 0; waited < HotKeys::handOverPatience + 1; waited += HotKeys::handOverRetryInterval)
        scheduler.advance(HotKeys::handOverRetryInterval);
    ASSERT_TRUE(hotKeys.isHeldElsewhere(HotKeys::toggleNotch));
    scheduler.advance(2 * HotKeys::heldElsewhereLongestRetry);
    EXPECT_TRUE(hotKeys.isHeldElsewhere(HotKeys::toggleNotch));
    EXPECT_EQ(releasesAfter([&] { driver.tap({XTestDriver::controlL, XTestDriver::altL, 'n'}); }), 0);
    changes.clear();

    // It quits; the server frees its grabs once it has seen the connection close.
    holder.reset();
    XTestDriver probe;
    const std::uint16_t ctrlAlt = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (!probe.grabKey('n', ctrlAlt))
                return false;
            probe.ungrabKey('n', ctrlAlt);
            return true;
        },
        5000));
    scheduler.advance(HotKeys::heldElsewhereLongestRetry);
    EXPECT_FALSE(hotKeys.isHeldElsewhere(HotKeys::toggleNotch));
    EXPECT_EQ(releasesAfter([&] { driver.tap({XTestDriver::controlL, XTestDriver::altL, 'n'}); }), 1);
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(scheduler.pendingCount(), 0) << "nothing wakes the program once it has its chord";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[!] hot key Ctrl+Alt+N (toggleNotch) is held by another program\n");
}

// A program that holds a chord for good: it is tried for a bounded time only, and reported once.
TEST_F(HotKeysX11, AChordHeldElsewhereForGoodIsTriedForABoundedTime)
{
    ASSERT_TRUE(driver.grabKey('s', XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1));
    ManualScheduler scheduler;
    HotKeys hotKeys(backend.get(), UserDefaults::standard(), &scheduler);
    QObject context;
    testing::internal::CaptureStderr();
    hotKeys.onKeyUp(HotKeys::screenshot, &context, [] {});
    for (double waited = 0; waited < HotKeys::handOverPatience + 1; waited += HotKeys::handOverRetryInterval)
        scheduler.advance(HotKeys::handOverRetryInterval);
    int tries = 0;
    while (scheduler.pendingCount() > 0 && tries < 1000) {
        scheduler.advance(*scheduler.nextDueIn());
        ++tries;
    }
    EXPECT_EQ(scheduler.pendingCount(), 0);
    EXPECT_LT(tries, 30) << "a modest interval";
    EXPECT_TRUE(hotKeys.isHeldElsewhere(HotKeys::screenshot));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[!] hot key Ctrl+Alt+S (screenshot) is held by another program\n");
}

// The toggle's hot key on keyboards of other layouts: the server's layout is saved and put back
// (KeyboardLayout); `toggles` counts the toggle's releases.
class HotKeysX11Layouts : public HotKeysX11 {
protected:
    void SetUp() override
    {
        HotKeysX11::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!layout.isAvailable())
            GTEST_SKIP() << "no xkbcomp to save the keyboard's layout";
        hotKeys.emplace(backend.get(), UserDefaults::standard());
        hotKeys->onKeyUp(HotKeys::toggleNotch, &context, [this] { ++toggles; });
    }

    KeyboardLayout layout;
    std::optional<HotKeys> hotKeys;
    int toggles = 0;
    QObject context;
};

// A chord follows its letter when the keyboard's layout changes while the program runs: after a
// switch to Dvorak, Ctrl+Alt+N is on the key that types "n" in Dvorak, and the key that typed "n"
// before (which types "b" now) is no hot key any more.
TEST_F(HotKeysX11Layouts, AChordMovesToTheKeyThatTypesItsLetterWhenTheLayoutChanges)
{
    // Keys by the server's (evdev) keycodes: the US "n" key types "b" in Dvorak, the US "l" key "n".
    constexpr std::uint8_t usN = 57, dvorakN = 46;
    struct Case {
        const char* name;
        QStringList layout; // setxkbmap's arguments
        std::uint8_t chordKey;
        std::uint8_t otherKey;
    };
    const Case cases[] = {
        {"Dvorak alone", {"-layout", "us", "-variant", "dvorak"}, dvorakN, usN},
        {"US again", {"-layout", "us"}, usN, dvorakN},
        {"Dvorak, then US", {"-layout", "us,us", "-variant", "dvorak,"}, dvorakN, usN},
    };
    int expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(layout.set(c.layout));
        backend->processPendingEvents();
        const auto chordOn = [&](std::uint8_t key) {
            return releasesAfter([&] { driver.tapKeycodes({KeyboardLayout::controlKey, KeyboardLayout::altKey, key}); });
        };
        EXPECT_EQ(chordOn(c.chordKey), 1);
        EXPECT_EQ(chordOn(c.otherKey), 0);
        EXPECT_EQ(toggles, ++expected);
    }
}

// A chord on a letter of the keyboard's own (Ö on a German one, É on a French one) is grabbed on
// the key that types it; one that no key of the keyboard types is refused and the old chord stays
// at work, rather than a hot key nobody can press taking its place.
TEST_F(HotKeysX11Layouts, AChordOnALetterOfTheLayoutIsGrabbedAndOneNoKeyTypesIsRefused)
{
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    // Keys by the server's (evdev) keycodes: the US ";" key types "ö" in German, the US "2" key
    // "é" in French.
    struct Case {
        const char* name;
        QStringList layout; // setxkbmap's arguments
        Qt::Key key;
        std::uint8_t keycode; // the key that types it; 0: no key does
    };
    const Case cases[] = {
        {"German Ö", {"-layout", "de"}, Qt::Key_Odiaeresis, 47},
        {"French É", {"-layout", "fr"}, Qt::Key_Eacute, 11},
        {"US N", {"-layout", "us"}, Qt::Key_N, 57},
        {"Ö on a US keyboard", {"-layout", "us"}, Qt::Key_Odiaeresis, 0},
        {"É on a German keyboard", {"-layout", "de"}, Qt::Key_Eacute, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(layout.set(c.layout));
        backend->processPendingEvents();
        const KeyChord before = *hotKeys->shortcut(HotKeys::toggleNotch);
        const bool taken = hotKeys->setShortcut(HotKeys::toggleNotch, KeyChord{c.key, ctrlAlt});
        EXPECT_EQ(taken, c.keycode != 0);
        const KeyChord after = *hotKeys->shortcut(HotKeys::toggleNotch);
        EXPECT_EQ(after, (c.keycode ? KeyChord{c.key, ctrlAlt} : before));
        const int expected = toggles + 1;
        if (c.keycode) {
            EXPECT_EQ(releasesAfter([&] {
                          driver.tapKeycodes({KeyboardLayout::controlKey, KeyboardLayout::altKey, c.keycode});
                      }),
                      1);
        } else {
            // The old chord still opens the panel (it was on the key that types "n" in each layout).
            EXPECT_EQ(releasesAfter([&] {
                          driver.tapKeycodes({KeyboardLayout::controlKey, KeyboardLayout::altKey, 57});
                      }),
                      1);
        }
        EXPECT_EQ(toggles, expected);
    }
}

// A chord no key of the keyboard types when the program starts (recorded on a German keyboard, the
// program started while a US layout was set, or the user's layout set only after the autostart) is
// taken as soon as a layout types it.
TEST_F(HotKeysX11Layouts, AChordNoKeyTypesAtTheStartIsTakenOnceALayoutTypesIt)
{
    ASSERT_TRUE(layout.set({"-layout", "us"}));
    backend->processPendingEvents();
    UserDefaults::standard().setValue(HotKeys::defaultsPrefix + HotKeys::toggleNotch, QStringLiteral("Ctrl+Alt+Ö"));
    testing::internal::CaptureStderr();
    hotKeys->setPaused(true);
    hotKeys->setPaused(false); // grabbed again from the stored chord, as at a start
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[!] hot key Ctrl+Alt+Ö (toggleNotch) cannot be typed on this keyboard\n");

    // Keys by the server's (evdev) keycodes: the US ";" key types "ö" in German.
    constexpr std::uint8_t germanO = 47;
    ASSERT_TRUE(layout.set({"-layout", "de"}));
    backend->processPendingEvents();
    EXPECT_EQ(releasesAfter([&] {
                  driver.tapKeycodes({KeyboardLayout::controlKey, KeyboardLayout::altKey, germanO});
              }),
              1);
    EXPECT_EQ(toggles, 1);
}

// A layout change that moves a chord onto a key another program holds (Z goes to the US "y" key
// in German) reports it held elsewhere, as at the start, and takes it once that program lets go.
TEST_F(HotKeysX11Layouts, AChordMovedOntoAKeyAnotherProgramHoldsIsReportedAndTakenLater)
{
    ASSERT_TRUE(layout.set({"-layout", "us"}));
    backend->processPendingEvents();
    const std::uint16_t ctrlAlt = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;
    auto holder = std::make_unique<XTestDriver>();
    ASSERT_TRUE(holder->grabKey('y', ctrlAlt)); // the key that types "z" in German
    ASSERT_TRUE(hotKeys->setShortcut(HotKeys::toggleNotch, KeyChord{Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier}));
    EXPECT_FALSE(hotKeys->isHeldElsewhere(HotKeys::toggleNotch));

    testing::internal::CaptureStderr();
    ASSERT_TRUE(layout.set({"-layout", "de"}));
    backend->processPendingEvents();
    EXPECT_TRUE(hotKeys->isHeldElsewhere(HotKeys::toggleNotch));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[!] hot key Ctrl+Alt+Z (toggleNotch) is held by another program\n");

    // It quits: the chord is taken at the next try.
    holder.reset();
    constexpr std::uint8_t germanZ = 29;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return releasesAfter([&] {
                       driver.tapKeycodes({KeyboardLayout::controlKey, KeyboardLayout::altKey, germanZ});
                   }) == 1;
        },
        2 * int(HotKeys::heldElsewhereFirstRetry * 1000) + 5000));
    EXPECT_FALSE(hotKeys->isHeldElsewhere(HotKeys::toggleNotch));
}

// A chord recorded on the keypad is the keypad's key, kept as such ("Num+"), whether Num Lock is
// on or off; the digit above the letters is another chord.
TEST_F(HotKeysX11Layouts, AChordOnTheKeypadIsTheKeypadsKey)
{
    ASSERT_TRUE(layout.set({"-layout", "us"}));
    backend->processPendingEvents();
    const KeyChord keypadOne{Qt::Key_1, Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier};
    ASSERT_TRUE(hotKeys->setShortcut(HotKeys::toggleNotch, keypadOne));
    EXPECT_EQ(UserDefaults::standard().value(HotKeys::defaultsPrefix + HotKeys::toggleNotch).toString(),
              "Ctrl+Alt+Num+1");
    EXPECT_EQ(KeyChord::fromString(QStringLiteral("Ctrl+Alt+Num+1")), keypadOne);
    // Keys by the server's (evdev) keycodes: the keypad's "1" (End without Num Lock), the top row's "1".
    constexpr std::uint8_t keypad1 = 87, topRow1 = 10;
    const auto chordOn = [&](std::uint8_t key) {
        return releasesAfter([&] { driver.tapKeycodes({KeyboardLayout::controlKey, KeyboardLayout::altKey, key}); });
    };
    EXPECT_EQ(chordOn(keypad1), 1);
    EXPECT_EQ(chordOn(topRow1), 0);
    driver.tap({numLock});
    EXPECT_EQ(chordOn(keypad1), 1) << "with Num Lock on";
    driver.tap({numLock});
    EXPECT_EQ(toggles, 2);
}

// Scroll Lock on a modifier (as users put it there for a keyboard's backlight) leaves the chords
// working when it is on, as Caps Lock and Num Lock do.
TEST_F(HotKeysX11Layouts, ScrollLockOnAModifierLeavesTheChordsWorking)
{
    ASSERT_TRUE(layout.set({"-layout", "us"}));
    ChildProcess xmodmap(QStringLiteral("xmodmap"), {QStringLiteral("-e"), QStringLiteral("add mod3 = Scroll_Lock")});
    ASSERT_TRUE(xmodmap.waitForFinished());
    backend->processPendingEvents();
    constexpr std::uint32_t scrollLock = 0xff14;
    driver.tap({scrollLock});
    driver.tap({XTestDriver::controlL, XTestDriver::altL, 'n'});
    driver.tap({scrollLock});
    backend->processPendingEvents();
    EXPECT_EQ(toggles, 1);
}

namespace {
// A window that hands the keys it gets to a recorder, as the General page's field does.
class RecorderWindow : public QWindow {
public:
    explicit RecorderWindow(ShortcutRecorder& recorder) : m_recorder(recorder) {}

protected:
    void keyPressEvent(QKeyEvent* event) override { m_recorder.keyPressed(event->key(), int(event->modifiers())); }
    void keyReleaseEvent(QKeyEvent* event) override { m_recorder.modifiersChanged(int(event->modifiers())); }

private:
    ShortcutRecorder& m_recorder;
};
} // namespace

// A chord another program has bound (here a client's own grab, as a desktop's shortcut for a
// terminal) reaches the recorder all the same, and becomes the hot key; the other program keeps
// its grab, so the hot key shows as held elsewhere.
TEST_F(HotKeysX11, TheRecorderTakesAChordAnotherProgramHasBound)
{
    XTestDriver holder;
    ASSERT_TRUE(holder.grabKey('h', XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1));
    ManualScheduler scheduler;
    HotKeys hotKeys(backend.get(), UserDefaults::standard(), &scheduler);
    QObject context;
    hotKeys.onKeyUp(HotKeys::screenshot, &context, [] {});
    ShortcutRecorder recorder;
    recorder.setHotKeys(&hotKeys);
    recorder.setName(HotKeys::screenshot);
    RecorderWindow window(recorder);
    window.resize(120, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.requestActivate();
    recorder.setWindow(&window);

    recorder.startRecording();
    driver.tap({XTestDriver::controlL, XTestDriver::altL, 'h'});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !recorder.isRecording(); }, 5000))
        << "the recorder still waits, showing " << recorder.heldText().toStdString();
    EXPECT_EQ(hotKeys.shortcutText(HotKeys::screenshot), QStringLiteral("Ctrl+Alt+H"));
    holder.ungrabKey('h', XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1);
}
