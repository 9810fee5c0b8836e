// Direct paste into a second X client, with the real clipboard, window focus and XTest keystrokes.
#include "ChildProcess.hpp"
#include "clipboard/ClipboardService.hpp"
#include "FakeApplicationDirectory.hpp"
#include "FakeTextRecognizer.hpp"
#include "InlineWorkQueue.hpp"
#include "KeyboardLayout.hpp"
#include "platform/linux/DesktopEntryIndex.hpp"
#include "platform/linux/X11FrontmostApplication.hpp"
#include "platform/linux/X11Pasteboard.hpp"
#include "platform/linux/XTestSyntheticInput.hpp"
#include "shell/QtScheduler.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"
#include "XTestDriver.hpp"

#include <QGuiApplication>
#include <QWindow>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

ClipboardItem pasteClip(const QString& text)
{
    return ClipboardItem(QUuid::createUuid(), ClipboardItem::Kind::text, text, {}, std::nullopt, QStringLiteral("h"),
                         Date{}, std::nullopt, std::nullopt);
}

// This process plays the panel: the service runs here, on the real scheduler, and one of its
// windows has the focus when the paste starts. The editor is another process.
class DirectPasteX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        XdgApplications::Options nothingInstalled;
        index = std::make_unique<DesktopEntryIndex>(nothingInstalled);
        frontmost = X11FrontmostApplication::create(*index);
        ASSERT_TRUE(frontmost);
        input = XTestSyntheticInput::create(*frontmost);
        ASSERT_TRUE(input && input->isTrusted());

        editor = std::make_unique<ChildProcess>(QStringLiteral(QUILLMAREN_TEST_CLIENT), QStringList{"editor"});
        ASSERT_TRUE(editor->waitForLine("ready"));

        ClipboardService::Options options;
        options.scheduler = &QtScheduler::main();
        options.defaults = &UserDefaults::standard();
        options.imageQueue = std::make_unique<InlineWorkQueue>();
        options.saveQueue = std::make_unique<InlineWorkQueue>();
        options.persists = false;
        service = std::make_unique<ClipboardService>(
            ClipboardService::Facilities{pasteboard, *frontmost, *input, recognizer, applications}, std::move(options));
        service->start();
        ASSERT_TRUE(service->pasteTarget());
        ASSERT_EQ(service->pasteTarget()->processId, editor->processId());

        panel.resize(200, 100);
        panel.show();
        panel.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == panel.windowHandle(); },
                                    ChildProcess::patience));
    }

    void TearDown() override
    {
        if (service)
            service->stop();
    }

    // The editor's text once it shows `expected`.
    bool editorShows(const QString& expected)
    {
        return editor->waitForLine(QByteArray("text ") + expected.toUtf8().toBase64());
    }

    TemporaryHome home;
    std::unique_ptr<DesktopEntryIndex> index;
    std::unique_ptr<X11FrontmostApplication> frontmost;
    std::unique_ptr<XTestSyntheticInput> input;
    X11Pasteboard pasteboard;
    FakeTextRecognizer recognizer;
    FakeApplicationDirectory applications;
    std::unique_ptr<ChildProcess> editor;
    std::unique_ptr<ClipboardService> service;
    QWidget panel;
};

} // namespace

TEST_F(DirectPasteX11, ATextClipArrivesInTheOtherProgramsTextField)
{
    const QString text = QStringLiteral("Grüße aus dem Panel — 42");
    service->pasteIntoPreviousApp(pasteClip(text));
    ASSERT_TRUE(editorShows(text)) << editor->output().toStdString();
    EXPECT_EQ(service->actionMessage(), QStringLiteral("Paste sent"));
    EXPECT_TRUE(service->history().items.isEmpty()) << "the pasted clip is not captured again";
}

TEST_F(DirectPasteX11, AHeldAltDoesNotReachTheTarget)
{
    XTestDriver keyboard;
    ASSERT_TRUE(keyboard.isAvailable());
    keyboard.pressKey(XTestDriver::altL); // Alt of Alt+Return, still down
    service->pasteIntoPreviousApp(pasteClip(QStringLiteral("with alt held")));
    const bool pasted = editorShows(QStringLiteral("with alt held"));
    keyboard.releaseKey(XTestDriver::altL);
    ASSERT_TRUE(pasted) << editor->output().toStdString();
    const QByteArray paste = "key " + QByteArray::number(Qt::Key_V) + ' ';
    QList<QByteArray> presses;
    for (const QByteArray& line : editor->lines()) {
        if (line.startsWith(paste))
            presses << line;
    }
    EXPECT_EQ(presses, QList<QByteArray>{paste + "ctrl"}) << "Ctrl+V, never Ctrl+Alt+V";
}

TEST_F(DirectPasteX11, PasteEachTypesTheClipsWithATabBetween)
{
    service->pasteEach({pasteClip(QStringLiteral("one")), pasteClip(QStringLiteral("two"))});
    // A line edit takes the Tab as a move of the focus; what arrives before it is the first clip.
    ASSERT_TRUE(editorShows(QStringLiteral("one"))) << editor->output().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return service->actionMessage() == QStringLiteral("Pasted 2 clips"); },
                                ChildProcess::patience));
    const QByteArray tab = "key " + QByteArray::number(Qt::Key_Tab) + " none";
    EXPECT_TRUE(editor->lines().contains(tab)) << editor->output().toStdString();
}

// The paste keystroke goes out on the key that types "v" in the layout the user types in now,
// set or switched while the program runs, also where the keyboard has another layout beside it
// whose "v" is on another key: Dvorak's "v" key is US's ".", and the US "v" key types "k" in
// Dvorak (Ctrl+K cuts a terminal's line). Where the active layout has no "v", nothing is typed.
TEST_F(DirectPasteX11, ThePasteGoesOutOnTheKeyThatTypesVInTheActiveLayout)
{
    KeyboardLayout layout;
    if (!layout.isAvailable())
        GTEST_SKIP() << "no xkbcomp to save the keyboard's layout";
    struct Case {
        const char* name;
        QStringList layout; // setxkbmap's arguments
        int group;          // the active one
        bool pastes;
    };
    const Case cases[] = {
        {"Dvorak alone", {"-layout", "us", "-variant", "dvorak"}, 0, true},
        {"Dvorak, then US; Dvorak active", {"-layout", "us,us", "-variant", "dvorak,"}, 0, true},
        {"US, then Dvorak; Dvorak active", {"-layout", "us,us", "-variant", ",dvorak"}, 1, true},
        {"Dvorak, then US; US active", {"-layout", "us,us", "-variant", "dvorak,"}, 1, true},
        {"US, then Russian; Russian active", {"-layout", "us,ru"}, 1, false},
    };
    QString shown;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(layout.set(c.layout));
        ASSERT_TRUE(layout.lockGroup(c.group));
        const qsizetype before = editor->lines().size();
        const QString text = QString::fromLatin1(c.name) + QLatin1Char('|');
        service->pasteIntoPreviousApp(pasteClip(text));
        if (c.pastes) {
            shown += text;
            ASSERT_TRUE(editorShows(shown)) << editor->output().toStdString();
            EXPECT_EQ(service->actionMessage(), QStringLiteral("Paste sent"));
        } else {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return service->actionMessage() == QStringLiteral("Copied. Paste manually in your destination app."); },
                ChildProcess::patience));
        }
        // The keys the editor got, but for the modifier keys themselves.
        QList<QByteArray> keys;
        for (const QByteArray& line : editor->lines().mid(before)) {
            if (line.startsWith("key ") && line.split(' ').value(1).toInt() < Qt::Key_Escape)
                keys << line;
        }
        const QList<QByteArray> expected =
            c.pastes ? QList<QByteArray>{"key " + QByteArray::number(Qt::Key_V) + " ctrl"} : QList<QByteArray>{};
        EXPECT_EQ(keys, expected);
    }
}
