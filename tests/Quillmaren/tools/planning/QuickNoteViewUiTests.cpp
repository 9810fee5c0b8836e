#include "InlineWorkQueue.hpp"
#include "ManualScheduler.hpp"
#include "PageHost.hpp"
#include "QtPrinters.hpp"
#include "storage/Places.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"
#include "tools/planning/NotesService.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {
class QuickNoteViewUi : public PageTest {
protected:
    QQuickItem* load(NotesService* shown = nullptr)
    {
        return loadPage(QStringLiteral("tools/planning/QuickNoteView.qml"),
                        {{QStringLiteral("notes"), QVariant::fromValue(shown ? shown : &notes)}});
    }
    QObject* flag(const char* name) { return host.page()->findChild<QObject*>(QString::fromLatin1(name)); }

    TemporaryHome home;
    ManualScheduler scheduler;
    InlineWorkQueue writer;
    InlineWorkQueue counter;
    NotesService notes{NotesService::Setup{&scheduler, &writer, &counter}};
    // A service made in the test, over what the test stored.
    std::optional<NotesService> later;
};
} // namespace

TEST_F(QuickNoteViewUi, PlaceholderCountsAndFooterFollowTheNote)
{
    ASSERT_TRUE(load());
    struct Case {
        const char* name;
        QString text;
        bool placeholder;
        QString counts; // empty: no counts
    };
    const Case cases[] = {
        {"empty", QString(), true, QString()},
        {"three spaces", QStringLiteral("   "), false, QString()},
        {"text", QStringLiteral("Hello  world\nworld"), false, QStringLiteral("3 words · 18 characters")},
        {"one emoji", QStringLiteral("\U0001F44D\U0001F3FD"), false, QStringLiteral("1 words · 1 characters")},
    };
    for (const Case& c : cases) {
        notes.setText(c.text);
        host.settle();
        EXPECT_EQ(item("notePlaceholder")->isVisible(), c.placeholder) << c.name;
        QQuickItem* counts = item("noteCounts");
        EXPECT_EQ(counts->isVisible(), !c.counts.isEmpty()) << c.name;
        if (!c.counts.isEmpty()) {
            EXPECT_EQ(counts->property("text").toString(), c.counts) << c.name;
        }
        QQuickItem* footer = item("noteFooter");
        EXPECT_EQ(footer->isEnabled(), !c.counts.isEmpty()) << c.name;
        EXPECT_EQ(footer->opacity(), c.counts.isEmpty() ? 0.5 : 1.0) << c.name;
        EXPECT_EQ(item("noteEditor")->property("text").toString(), c.text) << c.name;
    }
}

TEST_F(QuickNoteViewUi, TypingGoesThroughTheServiceWhichSavesIt)
{
    ASSERT_TRUE(load());
    QQuickItem* editor = item("noteEditor");
    host.click(editor);
    ASSERT_TRUE(editor->hasActiveFocus());
    for (char key : {'m', 'i', 'l', 'k'})
        QTest::keyClick(&host.window(), key);
    EXPECT_EQ(notes.text(), QStringLiteral("milk"));
    EXPECT_FALSE(item("notePlaceholder")->isVisible());
    scheduler.advance(0.6);
    EXPECT_EQ(writer.jobsQueued, 1);
}

// While an input method composes a word, the placeholder does not lie over it; the word it
// commits is the note.
TEST_F(QuickNoteViewUi, AWordBeingComposedHidesThePlaceholder)
{
    ASSERT_TRUE(load());
    QQuickItem* editor = item("noteEditor");
    host.click(editor);
    ASSERT_TRUE(editor->hasActiveFocus());
    notes.setText(QString());
    host.settle();
    EXPECT_TRUE(item("notePlaceholder")->isVisible());
    QInputMethodEvent composing(QStringLiteral("にほんご"), {});
    QCoreApplication::sendEvent(editor, &composing);
    host.settle();
    EXPECT_TRUE(editor->property("inputMethodComposing").toBool());
    EXPECT_FALSE(item("notePlaceholder")->isVisible());
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("日本語"));
    QCoreApplication::sendEvent(editor, &committed);
    host.settle();
    EXPECT_EQ(notes.text(), QStringLiteral("日本語"));
    EXPECT_FALSE(item("notePlaceholder")->isVisible());
}

// Keystrokes in a long note are not counted on the main thread, one by one: the counting queue
// gets the text, and the footer ends with the counts of the note as typed.
TEST_F(QuickNoteViewUi, TypingInALongNoteCountsItOffTheMainThread)
{
    counter.held = true;
    notes.setText(QStringLiteral("one two\n").repeated(4000));
    ASSERT_TRUE(load());
    counter.runAll();
    host.settle();
    EXPECT_EQ(item("noteCounts")->property("text").toString(), QStringLiteral("8000 words · 32000 characters"));
    // The editor is taller than the page: focused without a click, at the note's end.
    QQuickItem* editor = item("noteEditor");
    editor->forceActiveFocus();
    ASSERT_TRUE(editor->hasActiveFocus());
    QTest::keyClick(&host.window(), Qt::Key_End, Qt::ControlModifier);
    const int queuedBefore = counter.jobsQueued;
    for (char key : {'m', 'i', 'l', 'k'})
        QTest::keyClick(&host.window(), key);
    host.settle();
    ASSERT_TRUE(notes.text().endsWith(QStringLiteral("milk")));
    EXPECT_EQ(counter.jobsQueued - queuedBefore, 1) << "one count under way, the newest text waiting";
    EXPECT_NE(item("noteCounts")->property("text").toString(), QStringLiteral("8001 words · 32004 characters"));

    counter.runAll();
    host.settle();
    EXPECT_TRUE(item("noteCounts")->isVisible());
    EXPECT_EQ(item("noteCounts")->property("text").toString(), QStringLiteral("8001 words · 32004 characters"));
}

// The editor shows the note without changing it: showing it writes nothing, and an edit keeps
// every character the user did not touch (no-break spaces and line separators stay; line ends
// become line feeds). A no-break space typed stays one.
TEST_F(QuickNoteViewUi, ANoteKeepsItsCharactersWhenShownAndEdited)
{
    const QString stored = QStringLiteral("one\r\ntwo 100\u00a0km\u2028three\rfour\u2029five");
    notes.setText(stored);
    scheduler.advance(0.6);
    const int savesBefore = writer.jobsQueued;
    ASSERT_TRUE(load());
    host.settle();
    scheduler.advance(0.6);
    EXPECT_EQ(notes.text(), stored) << "shown, not rewritten";
    EXPECT_EQ(writer.jobsQueued, savesBefore) << "nothing to save";

    QQuickItem* editor = item("noteEditor");
    host.click(editor);
    QTest::keyClick(&host.window(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&host.window(), '!');
    QTest::sendKeyEvent(QTest::Click, &host.window(), Qt::Key_nobreakspace, QString(QChar(0x00a0)), Qt::NoModifier);
    EXPECT_EQ(notes.text(), QStringLiteral("one\ntwo 100\u00a0km\u2028three\nfour\nfive!\u00a0"));
}

TEST_F(QuickNoteViewUi, CopyPutsTheWholeNoteOnTheClipboard)
{
    notes.setText(QStringLiteral("  two lines\nwith spaces around \n"));
    ASSERT_TRUE(load());
    EXPECT_EQ(item("copyNoteSymbol")->property("symbol").toString(), QStringLiteral("doc.on.doc"));
    host.click(item("copyNoteButton"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), notes.text());
    EXPECT_TRUE(flag("copiedFlag")->property("on").toBool());
    EXPECT_EQ(item("copyNoteSymbol")->property("symbol").toString(), QStringLiteral("checkmark"));
}

TEST_F(QuickNoteViewUi, ClearingTakesASecondClick)
{
    notes.setText(QStringLiteral("Draft"));
    ASSERT_TRUE(load());
    QQuickItem* clear = item("clearNoteButton");
    EXPECT_FALSE(item("confirmClearText")->isVisible());

    host.click(clear);
    EXPECT_TRUE(flag("confirmingClearFlag")->property("on").toBool());
    EXPECT_TRUE(item("confirmClearText")->isVisible());
    EXPECT_EQ(notes.text(), QStringLiteral("Draft"));

    host.click(clear);
    EXPECT_EQ(notes.text(), QString());
    EXPECT_FALSE(flag("confirmingClearFlag")->property("on").toBool());
    scheduler.advance(0.6);
    EXPECT_EQ(writer.jobsQueued, 1);

    // A blank note: the buttons are off.
    host.click(clear);
    EXPECT_FALSE(flag("confirmingClearFlag")->property("on").toBool());
    EXPECT_TRUE(item("notePlaceholder")->isVisible());
}

// A stored note that could not be read: the page names the copy kept under the empty editor,
// until the user has typed a new note.
TEST_F(QuickNoteViewUi, ANoteThatCouldNotBeReadIsNamedOnThePageUntilANewOneIsTyped)
{
    ASSERT_TRUE(TestFiles::write(App::supportDirectory() + QStringLiteral("/Notes/quicknote.txt"), "My note \xFF\xFE\n"));
    ASSERT_TRUE(load(&later.emplace(NotesService::Setup{&scheduler, &writer})));
    EXPECT_TRUE(PageHost::shown(item("notePlaceholder")));
    ASSERT_TRUE(PageHost::shown(item("noteNotice")));
    EXPECT_EQ(item("noteNotice")->property("text").toString(),
              QStringLiteral("The quick note could not be read. It was kept as quicknote.txt.corrupt."));

    host.click(item("noteEditor"));
    QTest::keyClick(&host.window(), 'x');
    host.settle();
    EXPECT_FALSE(PageHost::shown(item("noteNotice")));
}

// A note over its cap is never saved: the page says so, and says it no more once the note fits
// and is saved again.
TEST_F(QuickNoteViewUi, ANoteTooLargeToBeSavedIsToldOnThePageUntilItFitsAgain)
{
    NotesService::Setup small{&scheduler, &writer};
    small.maximumBytes = 64;
    ASSERT_TRUE(load(&later.emplace(small)));
    EXPECT_FALSE(PageHost::shown(item("noteNotice")));

    later->setText(QString(65, u'n'));
    scheduler.advance(0.6);
    host.settle();
    ASSERT_TRUE(PageHost::shown(item("noteNotice")));
    EXPECT_EQ(item("noteNotice")->property("text").toString(),
              QStringLiteral("This note is too large to be saved (over 64 bytes). Shorten it to keep your changes."));

    host.click(item("noteEditor"));
    QTest::keyClick(&host.window(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&host.window(), Qt::Key_Backspace);
    scheduler.advance(0.6);
    host.settle();
    EXPECT_EQ(later->text().size(), 64);
    EXPECT_FALSE(PageHost::shown(item("noteNotice")));
}
