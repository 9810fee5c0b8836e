#include "FakeGlobalHotKeys.hpp"
#include "ManualScheduler.hpp"
#include "settings/ShortcutCapture.hpp"
#include "settings/ShortcutRecorder.hpp"
#include "shell/HotKeys.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"

#include <QCoreApplication>
#include <QKeySequence>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using ShortcutCapture::Action;

constexpr Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;

// The hot keys with their three names grabbed, as the application delegate leaves them.
struct Keys {
    Keys()
    {
        for (const QString& name : {HotKeys::toggleNotch, HotKeys::grabText, HotKeys::screenshot})
            hotKeys.onKeyUp(name, &context, [this, name] { released << name; });
    }
    TemporaryHome home;
    UserDefaults defaults{home.configHome() + QStringLiteral("/keys.conf")};
    FakeGlobalHotKeys backend;
    ManualScheduler scheduler;
    HotKeys hotKeys{&backend, defaults, &scheduler};
    QObject context;
    QStringList released;
};

} // namespace

TEST(ShortcutCapture, WhatAKeyDoesWhileRecording)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        Action action;
        std::optional<KeyChord> chord;
    };
    const Case cases[] = {
        {Qt::Key_J, ctrlAlt, Action::record, KeyChord{Qt::Key_J, ctrlAlt}},
        {Qt::Key_J, Qt::MetaModifier, Action::record, KeyChord{Qt::Key_J, Qt::MetaModifier}},
        {Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier, Action::record,
         KeyChord{Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier}},
        {Qt::Key_J, ctrlAlt | Qt::KeypadModifier, Action::record, KeyChord{Qt::Key_J, ctrlAlt}},
        {Qt::Key_1, ctrlAlt | Qt::KeypadModifier, Action::record, KeyChord{Qt::Key_1, ctrlAlt | Qt::KeypadModifier}},
        {Qt::Key_End, ctrlAlt | Qt::KeypadModifier, Action::record,
         KeyChord{Qt::Key_End, ctrlAlt | Qt::KeypadModifier}},
        {Qt::Key_1, ctrlAlt, Action::record, KeyChord{Qt::Key_1, ctrlAlt}},
        {Qt::Key_J, Qt::NoModifier, Action::refuse, std::nullopt},
        {Qt::Key_J, Qt::ShiftModifier, Action::refuse, std::nullopt},
        {Qt::Key_F5, Qt::NoModifier, Action::record, KeyChord{Qt::Key_F5, Qt::NoModifier}},
        {Qt::Key_F5, Qt::ShiftModifier, Action::record, KeyChord{Qt::Key_F5, Qt::ShiftModifier}},
        {Qt::Key_F2, ctrlAlt, Action::refuse, std::nullopt}, // the console switch
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, Action::record,
         KeyChord{Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier}},
        {Qt::Key_Escape, Qt::NoModifier, Action::cancel, std::nullopt},
        {Qt::Key_Escape, Qt::ControlModifier, Action::record, KeyChord{Qt::Key_Escape, Qt::ControlModifier}},
        {Qt::Key_Backspace, Qt::NoModifier, Action::clear, std::nullopt},
        {Qt::Key_Delete, Qt::NoModifier, Action::clear, std::nullopt},
        {Qt::Key_Control, Qt::ControlModifier, Action::ignore, std::nullopt},
        {Qt::Key_Alt, ctrlAlt, Action::ignore, std::nullopt},
        {Qt::Key_Super_L, Qt::MetaModifier, Action::ignore, std::nullopt},
        {Qt::Key_unknown, ctrlAlt, Action::ignore, std::nullopt},
        {0, Qt::NoModifier, Action::ignore, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto decision = ShortcutCapture::decide(c.key, c.modifiers);
        EXPECT_EQ(decision.action, c.action) << QKeySequence(c.key).toString().toStdString();
        EXPECT_EQ(decision.chord, c.chord) << QKeySequence(c.key).toString().toStdString();
    }
    EXPECT_EQ(ShortcutCapture::heldText(ctrlAlt), QStringLiteral("Ctrl+Alt+"));
    EXPECT_EQ(ShortcutCapture::heldText(Qt::NoModifier), QString());
}

// A shown chord names its modifiers the way the language's keyboards print them, as the hints of
// the pages do ("Strg+K" in German); what is stored stays the same in every language.
TEST(HotKeys, ShownChordsNameTheModifiersInTheUsersLanguage)
{
    const struct Case {
        const char* table;
        const char* chord;
        const char* held;
    } cases[] = {
        {"quillmaren_de", "Strg+Alt+N", "Strg+Umschalt+"},
        {"quillmaren_fr", "Ctrl+Alt+N", "Ctrl+Maj+"},
        {"quillmaren_ja", "Ctrl+Alt+N", "Ctrl+Shift+"},
    };
    const KeyChord chord{Qt::Key_N, Qt::ControlModifier | Qt::AltModifier};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        QTranslator table;
        ASSERT_TRUE(table.load(QStringLiteral(":/i18n/") + QLatin1String(c.table)));
        QCoreApplication::installTranslator(&table);
        const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&table); });
        EXPECT_EQ(HotKeys::displayText(chord), QString::fromUtf8(c.chord));
        EXPECT_EQ(ShortcutCapture::heldText(Qt::ControlModifier | Qt::ShiftModifier), QString::fromUtf8(c.held));
        EXPECT_EQ(chord.toString(), QStringLiteral("Ctrl+Alt+N"));
    }
}

TEST(HotKeys, ARecordedChordReplacesTheGrabAtOnceAndAClearedOneIsGone)
{
    Keys k;
    EXPECT_EQ(k.backend.grabs.value(HotKeys::toggleNotch), (KeyChord{Qt::Key_N, ctrlAlt}));
    EXPECT_EQ(k.hotKeys.shortcutText(HotKeys::toggleNotch), QStringLiteral("Ctrl+Alt+N"));

    k.hotKeys.setShortcut(HotKeys::toggleNotch, KeyChord{Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier});
    EXPECT_EQ(k.backend.grabs.value(HotKeys::toggleNotch), (KeyChord{Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier}));
    EXPECT_EQ(k.defaults.stringValue(HotKeys::defaultsPrefix + HotKeys::toggleNotch), QStringLiteral("Ctrl+Shift+J"));
    k.backend.release(HotKeys::toggleNotch);
    EXPECT_EQ(k.released, QStringList{HotKeys::toggleNotch});

    // Cleared: nothing grabbed, no text, and so it stays at the next start.
    k.hotKeys.setShortcut(HotKeys::grabText, std::nullopt);
    EXPECT_FALSE(k.backend.grabs.contains(HotKeys::grabText));
    EXPECT_EQ(k.hotKeys.shortcutText(HotKeys::grabText), QString());
    HotKeys nextStart(nullptr, k.defaults);
    EXPECT_FALSE(nextStart.shortcut(HotKeys::grabText));
    EXPECT_EQ(nextStart.shortcut(HotKeys::toggleNotch), (KeyChord{Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier}));

    // Unreadable text counts as never recorded.
    k.defaults.setValue(HotKeys::defaultsPrefix + HotKeys::screenshot, QStringLiteral("Ctrl+Alt+Nonsense+"));
    EXPECT_EQ(nextStart.shortcut(HotKeys::screenshot), HotKeys::defaultShortcut(HotKeys::screenshot));
}

TEST(HotKeys, AChordHeldByAnotherProgramIsReportedAndPausingLetsGoOfAll)
{
    Keys k;
    QSignalSpy changed(&k.hotKeys, &HotKeys::shortcutChanged);
    k.backend.taken << KeyChord{Qt::Key_P, ctrlAlt};
    k.hotKeys.setShortcut(HotKeys::screenshot, KeyChord{Qt::Key_P, ctrlAlt});
    EXPECT_TRUE(k.hotKeys.isHeldElsewhere(HotKeys::screenshot));
    EXPECT_FALSE(k.hotKeys.isHeldElsewhere(HotKeys::grabText));

    k.hotKeys.setPaused(true);
    EXPECT_TRUE(k.backend.grabs.isEmpty());
    k.backend.taken.clear();
    k.hotKeys.setPaused(false);
    EXPECT_EQ(k.backend.grabs.size(), 3);
    EXPECT_FALSE(k.hotKeys.isHeldElsewhere(HotKeys::screenshot));
    EXPECT_GE(changed.count(), 2);
}

TEST(HotKeys, AtStartAChordHeldElsewhereIsTriedAgainBeforeItIsReported)
{
    // The instance being replaced still holds the chord for a while, or another program keeps it.
    struct Case {
        const char* name;
        std::optional<double> releasedAfter;
        bool heldElsewhere;
        std::string report;
    };
    const Case cases[] = {
        {"let go at once", 0.05, false, ""},
        {"let go after three seconds", 3.0, false, ""},
        {"never let go", std::nullopt, true, "[!] hot key Ctrl+Alt+N (toggleNotch) is held by another program\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryHome home;
        UserDefaults defaults(home.configHome() + QStringLiteral("/keys.conf"));
        FakeGlobalHotKeys backend;
        ManualScheduler scheduler;
        backend.taken << *HotKeys::defaultShortcut(HotKeys::toggleNotch);
        HotKeys hotKeys(&backend, defaults, &scheduler);
        QObject context;
        int toggles = 0;
        testing::internal::CaptureStderr();
        hotKeys.onKeyUp(HotKeys::toggleNotch, &context, [&] { ++toggles; });
        EXPECT_FALSE(hotKeys.isHeldElsewhere(HotKeys::toggleNotch)) << "not reported while it is tried again";
        if (c.releasedAfter) {
            scheduler.advance(*c.releasedAfter);
            backend.taken.clear();
        }
        for (int step = 0; step < 80; ++step)
            scheduler.advance(HotKeys::handOverRetryInterval);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.report);
        EXPECT_EQ(hotKeys.isHeldElsewhere(HotKeys::toggleNotch), c.heldElsewhere);
        backend.release(HotKeys::toggleNotch);
        EXPECT_EQ(toggles, c.heldElsewhere ? 0 : 1);
    }
}

TEST(HotKeys, RecordingAChordEndsTheRetriesOfTheStart)
{
    TemporaryHome home;
    UserDefaults defaults(home.configHome() + QStringLiteral("/keys.conf"));
    defaults.setValue(HotKeys::defaultsPrefix + HotKeys::toggleNotch, QStringLiteral("Ctrl+Alt+J"));
    FakeGlobalHotKeys backend;
    backend.taken << KeyChord{Qt::Key_J, ctrlAlt};
    ManualScheduler scheduler;
    HotKeys hotKeys(&backend, defaults, &scheduler);
    QObject context;
    testing::internal::CaptureStderr();
    hotKeys.onKeyUp(HotKeys::toggleNotch, &context, [] {});
    // The user records another chord before the retries are over: that one holds, no more retries.
    hotKeys.setShortcut(HotKeys::toggleNotch, KeyChord{Qt::Key_K, ctrlAlt});
    EXPECT_EQ(backend.grabs.value(HotKeys::toggleNotch), (KeyChord{Qt::Key_K, ctrlAlt}));
    backend.taken.clear();
    scheduler.advance(HotKeys::handOverPatience + 1);
    EXPECT_EQ(backend.grabs.value(HotKeys::toggleNotch), (KeyChord{Qt::Key_K, ctrlAlt}));
    EXPECT_FALSE(scheduler.nextDueIn());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(ShortcutRecorder, RecordsTheNextChordWhileTheOthersAreLetGo)
{
    Keys k;
    ShortcutRecorder recorder;
    recorder.setHotKeys(&k.hotKeys);
    recorder.setName(HotKeys::toggleNotch);
    EXPECT_EQ(recorder.text(), QStringLiteral("Ctrl+Alt+N"));
    EXPECT_FALSE(recorder.keyPressed(Qt::Key_J, int(ctrlAlt))) << "not recording: the key is not taken";

    recorder.startRecording();
    EXPECT_TRUE(recorder.isRecording());
    EXPECT_TRUE(k.backend.grabs.isEmpty()) << "every chord reaches the recorder";
    EXPECT_TRUE(recorder.keyPressed(Qt::Key_Control, int(Qt::ControlModifier)));
    EXPECT_EQ(recorder.heldText(), QStringLiteral("Ctrl+"));
    EXPECT_TRUE(recorder.keyPressed(Qt::Key_J, int(Qt::NoModifier)));
    EXPECT_TRUE(recorder.isRecording()) << "a bare letter is no global shortcut";
    EXPECT_TRUE(recorder.keyPressed(Qt::Key_J, int(ctrlAlt)));
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_EQ(recorder.text(), QStringLiteral("Ctrl+Alt+J"));
    EXPECT_EQ(k.backend.grabs.value(HotKeys::toggleNotch), (KeyChord{Qt::Key_J, ctrlAlt}));
    EXPECT_EQ(k.backend.grabs.size(), 3);

    // Escape gives up and keeps the chord; Backspace clears it.
    recorder.startRecording();
    recorder.keyPressed(Qt::Key_Escape, int(Qt::NoModifier));
    EXPECT_EQ(recorder.text(), QStringLiteral("Ctrl+Alt+J"));
    recorder.startRecording();
    recorder.keyPressed(Qt::Key_Backspace, int(Qt::NoModifier));
    EXPECT_EQ(recorder.text(), QString());
    EXPECT_FALSE(k.backend.grabs.contains(HotKeys::toggleNotch));

    // A recorder that goes away while recording gives the grabs back.
    {
        ShortcutRecorder other;
        other.setHotKeys(&k.hotKeys);
        other.setName(HotKeys::grabText);
        other.startRecording();
        EXPECT_TRUE(k.backend.grabs.isEmpty());
    }
    EXPECT_EQ(k.backend.grabs.size(), 2);
}

// Another of the application's hot keys has the chord: it is not taken (one chord would open the
// panel and start a capture at once); the recorder says so and goes on recording.
TEST(ShortcutRecorder, AChordAnotherHotKeyHasIsRefused)
{
    Keys k;
    ShortcutRecorder recorder;
    recorder.setHotKeys(&k.hotKeys);
    recorder.setName(HotKeys::toggleNotch);
    recorder.startRecording();
    recorder.modifiersChanged(int(ctrlAlt));
    EXPECT_TRUE(recorder.keyPressed(Qt::Key_T, int(ctrlAlt))); // Grab Text's
    EXPECT_TRUE(recorder.isRecording());
    EXPECT_TRUE(recorder.isChordInUse());
    EXPECT_EQ(k.hotKeys.shortcut(HotKeys::toggleNotch), (KeyChord{Qt::Key_N, ctrlAlt}));
    // Letting go of the chord's keys keeps the word; the next chord's first modifier ends it.
    recorder.modifiersChanged(int(Qt::ControlModifier));
    recorder.modifiersChanged(0);
    EXPECT_TRUE(recorder.isChordInUse());
    recorder.modifiersChanged(int(Qt::ControlModifier));
    EXPECT_FALSE(recorder.isChordInUse());
    // So does a bare letter, refused, after the chord in use.
    recorder.modifiersChanged(int(ctrlAlt));
    EXPECT_TRUE(recorder.keyPressed(Qt::Key_T, int(ctrlAlt)));
    EXPECT_TRUE(recorder.isChordInUse());
    recorder.modifiersChanged(0);
    EXPECT_TRUE(recorder.keyPressed(Qt::Key_J, int(Qt::NoModifier)));
    EXPECT_TRUE(recorder.isRecording());
    EXPECT_FALSE(recorder.isChordInUse());
    recorder.modifiersChanged(int(ctrlAlt));
    EXPECT_TRUE(recorder.keyPressed(Qt::Key_J, int(ctrlAlt)));
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_EQ(k.hotKeys.shortcut(HotKeys::toggleNotch), (KeyChord{Qt::Key_J, ctrlAlt}));
    EXPECT_EQ(k.hotKeys.shortcut(HotKeys::grabText), (KeyChord{Qt::Key_T, ctrlAlt}));

    // Its own chord again is no conflict; a cleared name's old chord is free.
    recorder.startRecording();
    EXPECT_TRUE(recorder.keyPressed(Qt::Key_J, int(ctrlAlt)));
    EXPECT_FALSE(recorder.isRecording());
    k.hotKeys.setShortcut(HotKeys::screenshot, std::nullopt);
    recorder.startRecording();
    EXPECT_TRUE(recorder.keyPressed(Qt::Key_S, int(ctrlAlt)));
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_EQ(k.hotKeys.shortcut(HotKeys::toggleNotch), (KeyChord{Qt::Key_S, ctrlAlt}));
}

// A chord on a key the keyboard does not have is refused as a bare letter is: the recorder goes
// on recording, the old chord stays and is grabbed again once the recording ends.
TEST(ShortcutRecorder, AChordNoKeyTypesIsRefusedAndTheOldOneStays)
{
    Keys k;
    k.backend.untypeable = {Qt::Key_Odiaeresis};
    ShortcutRecorder recorder;
    recorder.setHotKeys(&k.hotKeys);
    recorder.setName(HotKeys::toggleNotch);
    recorder.startRecording();
    EXPECT_TRUE(recorder.keyPressed(Qt::Key_Odiaeresis, int(ctrlAlt)));
    EXPECT_TRUE(recorder.isRecording());
    EXPECT_TRUE(k.backend.grabs.isEmpty()) << "still recording: every chord reaches the recorder";
    EXPECT_EQ(k.hotKeys.shortcut(HotKeys::toggleNotch), (KeyChord{Qt::Key_N, ctrlAlt}));
    recorder.stopRecording();
    EXPECT_EQ(k.backend.grabs.value(HotKeys::toggleNotch), (KeyChord{Qt::Key_N, ctrlAlt}));
    EXPECT_EQ(recorder.text(), QStringLiteral("Ctrl+Alt+N"));
}
