#include "InlineWorkQueue.hpp"
#include "ManualScheduler.hpp"
#include "PageHost.hpp"
#include "shell/FieldPaste.hpp"
#include "storage/Places.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"
#include "tools/planning/TeleprompterReader.hpp"
#include "tools/planning/TeleprompterService.hpp"
#include "tools/planning/TeleprompterTool.hpp"

#include <QQuickTextDocument>
#include <QTest>
#include <QTextDocument>
#include <QTextOption>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace {
class TeleprompterViewUi : public PageTest {
protected:
    QQuickItem* load()
    {
        return loadPage(QStringLiteral("tools/planning/TeleprompterView.qml"),
                        {{QStringLiteral("prompter"), QVariant::fromValue(&prompter)}});
    }
    TeleprompterReader* reader() { return host.page()->property("reader").value<TeleprompterReader*>(); }

    TemporaryHome home;
    ManualScheduler scheduler;
    InlineWorkQueue writer;
    TeleprompterService prompter{TeleprompterService::Setup{&scheduler, &scheduler, &writer}};
    // A service made during a test, from the files the test put in place.
    std::optional<TeleprompterService> later;
};
} // namespace

TEST_F(TeleprompterViewUi, TheEditorOffersReadOnlyForSomethingToRead)
{
    struct Case {
        const char* name;
        QString script;
        bool placeholder;
        bool canRead;
    };
    const Case cases[] = {
        {"empty", QString(), true, false},
        {"spaces only", QStringLiteral("   "), false, false},
        {"a script", QStringLiteral("Good evening."), false, true},
    };
    ASSERT_TRUE(load());
    for (const Case& c : cases) {
        prompter.setScript(c.script);
        host.settle();
        EXPECT_EQ(item("scriptPlaceholder")->isVisible(), c.placeholder) << c.name;
        EXPECT_EQ(item("readButton")->isEnabled(), c.canRead) << c.name;
    }

    // Typing edits the script through the service.
    prompter.setScript(QString());
    host.settle();
    host.click(item("scriptEditor"));
    for (char key : {'h', 'i'})
        QTest::keyClick(&host.window(), key);
    EXPECT_EQ(prompter.script(), QStringLiteral("hi"));

    // A script is shown as it is stored: its no-break spaces and line ends are not rewritten.
    const QString stored = QStringLiteral("Bonjour\u00a0!\r\nMerci.");
    prompter.setScript(stored);
    host.settle();
    EXPECT_EQ(prompter.script(), stored);
}

// A pasted blob with no place to break a line takes seconds to lay out between words: the editor
// and the reading text break it anywhere, and ordinary text between words.
TEST_F(TeleprompterViewUi, ABlobWithNoPlaceToBreakIsWrappedAnywhere)
{
    const int anywhere = QTextOption::WrapAnywhere;
    const int betweenWords = QTextOption::WrapAtWordBoundaryOrAnywhere;
    prompter.setScript(QStringLiteral("Title\n") + QString(5000, u'x') + QStringLiteral("\nend"));
    ASSERT_TRUE(load());
    EXPECT_EQ(item("scriptEditor")->property("wrapMode").toInt(), anywhere);
    host.click(item("readButton"));
    EXPECT_EQ(item("scriptText")->property("wrapMode").toInt(), anywhere);

    host.click(item("editButton"));
    prompter.setScript(QStringLiteral("Good evening, and welcome."));
    host.settle();
    EXPECT_EQ(item("scriptEditor")->property("wrapMode").toInt(), betweenWords);
    host.click(item("readButton"));
    EXPECT_EQ(item("scriptText")->property("wrapMode").toInt(), betweenWords);
}

// The open editor takes a long run with no place to break, shown or pasted, already breaking it
// as it needs: it lays a text out as it takes it, before its wrap mode follows the new text, and
// laying the run out between words takes time growing with the square of its length.
TEST_F(TeleprompterViewUi, TheOpenEditorTakesALongRunBreakingItAsItNeeds)
{
    const int anywhere = QTextOption::WrapAnywhere;
    const int unbroken = QTextOption::NoWrap;
    const int betweenWords = QTextOption::WrapAtWordBoundaryOrAnywhere;
    const QString blob = QStringLiteral("Title\n") + QString(5000, u'x');
    const QString longer = QStringLiteral("Title\n") + QString(200001, u'x');
    prompter.setScript(QStringLiteral("Good evening."));
    ASSERT_TRUE(load());
    QQuickItem* editor = item("scriptEditor");
    QTextDocument* document = editor->property("textDocument").value<QQuickTextDocument*>()->textDocument();
    // The wrap mode the editor has each time it takes the run.
    QList<int> modes;
    QObject::connect(document, &QTextDocument::contentsChange, editor, [&](int, int, int added) {
        if (added > 1000)
            modes << editor->property("wrapMode").toInt();
    });

    const auto paste = [&](const QString& text) {
        editor->forceActiveFocus();
        FieldPaste::insert(editor, text);
    };
    const struct {
        const char* how;
        QString text;
        std::function<void(const QString&)> give;
        int mode;
    } cases[] = {
        {"shown", blob, [&](const QString& text) { prompter.setScript(text); }, anywhere},
        {"pasted", blob, paste, anywhere},
        {"a longer run pasted", longer, paste, unbroken},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        prompter.setScript(QStringLiteral("Good evening."));
        host.settle();
        ASSERT_EQ(editor->property("wrapMode").toInt(), betweenWords);
        modes.clear();
        c.give(c.text);
        host.settle();
        EXPECT_TRUE(prompter.script().contains(c.text));
        EXPECT_EQ(modes, QList<int>{c.mode});
    }
    // The editor's mode goes on following its text.
    prompter.setScript(QStringLiteral("Good night."));
    host.settle();
    EXPECT_EQ(editor->property("wrapMode").toInt(), betweenWords);
}

TEST_F(TeleprompterViewUi, ReadShowsTheScriptPausedAtTheTopAndPlayRunsIt)
{
    prompter.setScript(QStringLiteral("Line one\nLine two\nLine three\nLine four\nLine five\nLine six"));
    prompter.setStartOffset(300);
    ASSERT_TRUE(load());
    host.click(item("readButton"));
    ASSERT_TRUE(item("teleprompterReading"));
    EXPECT_FALSE(prompter.isEditing());
    EXPECT_FALSE(prompter.isRunning());
    EXPECT_EQ(prompter.startOffset(), 0);

    // The page measures the text (with its top padding) and the reading area.
    QQuickItem* script = item("scriptText");
    EXPECT_EQ(reader()->contentHeight(), script->height() + 16);
    EXPECT_EQ(reader()->viewportHeight(), 170);
    EXPECT_EQ(item("textColumn")->width(), 608 - 300);
    EXPECT_EQ(item("speedReadout")->property("text").toString(), QStringLiteral("40"));

    QQuickItem* play = item("playButton");
    EXPECT_EQ(play->property("symbol").toString(), QStringLiteral("play.fill"));
    EXPECT_EQ(play->property("help").toString(), QStringLiteral("Play"));
    host.click(play);
    EXPECT_TRUE(prompter.isRunning());
    EXPECT_EQ(play->property("symbol").toString(), QStringLiteral("pause.fill"));
    EXPECT_EQ(play->property("help").toString(), QStringLiteral("Pause"));

    // The text moves up with the clock.
    scheduler.advance(1);
    reader()->refresh();
    host.settle();
    EXPECT_NEAR(item("paddedScript")->y(), -40, 1e-3);

    host.click(item("startOverButton"));
    EXPECT_FALSE(prompter.isRunning());
    EXPECT_EQ(item("paddedScript")->y(), 0);

    host.click(item("editButton"));
    EXPECT_TRUE(prompter.isEditing());
    EXPECT_TRUE(item("teleprompterEditor"));
}

TEST_F(TeleprompterViewUi, TheScriptStopsOnItsLastLineNotOnTheEmptyOnesAfterIt)
{
    prompter.setScript(QStringLiteral("One\nTwo\nThree\nFour\nFive\nSix\nThe last line\n\n\n\n"));
    ASSERT_TRUE(load());
    host.click(item("readButton"));
    host.settle();
    host.click(item("playButton"));
    ASSERT_TRUE(prompter.isRunning());
    scheduler.advance(60);
    // The page's end watch looks every 0.15 s of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompter.isRunning(); }, 5000)) << "stopped at the end";
    reader()->refresh();
    host.settle();

    QQuickItem* script = item("scriptText");
    EXPECT_EQ(script->property("lineCount").toInt(), 7);
    // The last line's foot rests a quarter of the way down the reading area.
    const double foot = script->mapToItem(item("teleprompterReading"), QPointF(0, script->height())).y();
    EXPECT_NEAR(foot, 0.25 * reader()->viewportHeight(), 1);
}

TEST_F(TeleprompterViewUi, MirroringFlipsTheLinesInPlace)
{
    prompter.setScript(QStringLiteral("Mirror me"));
    prompter.setEditing(false);
    ASSERT_TRUE(load());
    QQuickItem* padded = item("paddedScript");
    const auto leftEdgeX = [&] { return padded->mapToScene(QPointF(0, 0)).x(); };
    const auto rightEdgeX = [&] { return padded->mapToScene(QPointF(padded->width(), 0)).x(); };
    EXPECT_LT(leftEdgeX(), rightEdgeX());
    const double left = leftEdgeX();
    const double right = rightEdgeX();

    prompter.setMirrored(true);
    host.settle();
    EXPECT_DOUBLE_EQ(leftEdgeX(), right);
    EXPECT_DOUBLE_EQ(rightEdgeX(), left);
    EXPECT_EQ(padded->mapToScene(QPointF(0, 10)).y(), 10); // the top stays the top
}

TEST_F(TeleprompterViewUi, ThePageGoingOffScreenPausesAndWritesThePendingScript)
{
    prompter.setScript(QStringLiteral("Long enough to read for a while.\n\n\n\n\n\n\n\n\n\nThe end."));
    prompter.setEditing(false);
    ASSERT_TRUE(load());
    host.click(item("playButton"));
    ASSERT_TRUE(prompter.isRunning());
    scheduler.advance(0.5);
    prompter.setScript(prompter.script() + QStringLiteral(" Really."));
    // The panel hides the page: its description pauses and writes; the page stops scrolling.
    host.page()->setProperty("shown", false);
    TeleprompterTool::page(prompter).disappeared();
    EXPECT_FALSE(host.page()->property("reader").value<QObject*>()->property("reading").toBool());
    host.unload();
    EXPECT_FALSE(prompter.isRunning());
    EXPECT_NEAR(prompter.startOffset(), 20, 1e-3);
    EXPECT_EQ(TestFiles::read(App::supportDirectory() + QStringLiteral("/Teleprompter/script.txt")),
              prompter.script().toUtf8());
}

// A stored script that could not be read: the editor names the copy kept below it, until a new
// script is typed.
TEST_F(TeleprompterViewUi, AScriptThatCouldNotBeReadIsNamedBelowTheEditorUntilANewOneIsTyped)
{
    ASSERT_TRUE(TestFiles::write(prompter.scriptURL(), "Gr\xFC\xDF" "e"));
    testing::internal::CaptureStdout();
    TeleprompterService& unreadable = later.emplace(TeleprompterService::Setup{&scheduler, &scheduler, &writer});
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(loadPage(QStringLiteral("tools/planning/TeleprompterView.qml"),
                         {{QStringLiteral("prompter"), QVariant::fromValue(&unreadable)}}));
    ASSERT_TRUE(PageHost::shown(item("scriptNotice")));
    EXPECT_EQ(item("scriptNotice")->property("text").toString(),
              QStringLiteral("The script could not be read. It was kept as script.txt.corrupt."));

    host.click(item("scriptEditor"));
    QTest::keyClick(&host.window(), 'x');
    host.settle();
    EXPECT_EQ(unreadable.script(), QStringLiteral("x"));
    EXPECT_FALSE(PageHost::shown(item("scriptNotice")));
}

// Each line reads in its own direction, whatever the line before it: an English line after a
// Hebrew one draws as it does after an English one (not ".Hello, world", its full stop in front).
TEST_F(TeleprompterViewUi, EachLineReadsInItsOwnDirection)
{
    prompter.setEditing(false);
    ASSERT_TRUE(load());
    const auto secondLine = [&](const QString& script) {
        prompter.setScript(script);
        host.settle();
        QQuickItem* text = item("scriptText");
        EXPECT_EQ(text->property("lineCount").toInt(), 2);
        const QRectF line = text->mapRectToScene(QRectF(0, text->height() / 2, text->width(), text->height() / 2));
        return host.window().grabWindow().copy(line.toAlignedRect());
    };
    const QImage afterEnglish = secondLine(QStringLiteral("Good evening.\nHello, world."));
    const QImage afterHebrew = secondLine(QStringLiteral("שלום לכולם.\nHello, world."));
    ASSERT_FALSE(afterEnglish.isNull());
    EXPECT_EQ(afterHebrew, afterEnglish);
    // And the other way round: a Hebrew line after an English one as after a Hebrew one.
    EXPECT_EQ(secondLine(QStringLiteral("Good evening.\nתודה רבה.")), secondLine(QStringLiteral("שלום לכולם.\nתודה רבה.")));
}
