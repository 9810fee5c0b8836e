// Direct paste into terminals: a real xterm, and a program that its desktop entry calls a
// terminal, with the real clipboard, the primary selection, window focus and XTest keystrokes.
#include "../../QuillmarenCore/ClipboardFixtures.hpp"
#include "ChildProcess.hpp"
#include "FakeApplicationDirectory.hpp"
#include "FakeTextRecognizer.hpp"
#include "InlineWorkQueue.hpp"
#include "TemporaryHome.hpp"
#include "XTermTarget.hpp"
#include "XTestDriver.hpp"
#include "clipboard/ClipboardService.hpp"
#include "platform/linux/DesktopEntryIndex.hpp"
#include "platform/linux/X11FrontmostApplication.hpp"
#include "platform/linux/X11Pasteboard.hpp"
#include "platform/linux/XTestSyntheticInput.hpp"
#include "shell/QtScheduler.hpp"
#include "storage/UserDefaults.hpp"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using ClipboardFixtures::textClip;

// This process plays the panel: the clipboard service runs here and one of its windows has the
// focus when the paste starts. The target is another program, focused before the panel.
class TerminalPasteX11 : public ::testing::Test {
protected:
    // Starts the clipboard watch with the application in front as the paste target, then focuses
    // the panel.
    void startService(const XdgApplications::Options& installed)
    {
        index = std::make_unique<DesktopEntryIndex>(installed);
        ASSERT_TRUE(index->waitUntilScanned(std::chrono::seconds(10)));
        frontmost = X11FrontmostApplication::create(*index);
        ASSERT_TRUE(frontmost);
        input = XTestSyntheticInput::create(*frontmost);
        ASSERT_TRUE(input && input->isTrusted());

        ClipboardService::Options options;
        options.scheduler = &QtScheduler::main();
        options.defaults = &UserDefaults::standard();
        options.imageQueue = std::make_unique<InlineWorkQueue>();
        options.saveQueue = std::make_unique<InlineWorkQueue>();
        options.persists = false;
        service = std::make_unique<ClipboardService>(
            ClipboardService::Facilities{pasteboard, *frontmost, *input, recognizer, applications}, std::move(options));
        service->start();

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

    TemporaryHome home;
    std::unique_ptr<DesktopEntryIndex> index;
    std::unique_ptr<X11FrontmostApplication> frontmost;
    std::unique_ptr<XTestSyntheticInput> input;
    X11Pasteboard pasteboard;
    FakeTextRecognizer recognizer;
    FakeApplicationDirectory applications;
    std::unique_ptr<ClipboardService> service;
    QWidget panel;
};

} // namespace

TEST_F(TerminalPasteX11, AClipPastedIntoXtermArrivesOnceAndTheNextKeyIsNotEaten)
{
    if (!XTermTarget::isInstalled())
        GTEST_SKIP() << "xterm is not installed";
    XTermTarget xterm;
    ASSERT_TRUE(xterm.start());
    ASSERT_TRUE(xterm.focus());
    startService(XdgApplications::Options{});
    ASSERT_TRUE(service->pasteTarget());
    ASSERT_EQ(service->pasteTarget()->processId, xterm.processId());
    EXPECT_EQ(service->pasteTarget()->pasteStyle, AppProcess::PasteStyle::primarySelection);

    const QString text = QStringLiteral("git log --oneline | grep \"Grüße\"");
    service->pasteIntoPreviousApp(textClip(text));
    const QByteArray bytes = text.toUtf8();
    ASSERT_TRUE(xterm.waitForSize(bytes.size())) << xterm.received().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return service->actionMessage() == QStringLiteral("Paste sent"); },
                                ChildProcess::patience));

    // The user types on: the next key arrives as typed, after the text, which came once.
    XTestDriver keyboard;
    keyboard.tap({'z'});
    EXPECT_TRUE(xterm.waitForExactly(bytes + 'z')) << xterm.received().toStdString();
    EXPECT_EQ(pasteboard.text(), text) << "the clipboard keeps the clip";
    EXPECT_TRUE(service->history().items.isEmpty()) << "the pasted clip is not captured again";
}

TEST_F(TerminalPasteX11, PasteEachIntoXtermTypesEveryClipOnceWithATabBetween)
{
    if (!XTermTarget::isInstalled())
        GTEST_SKIP() << "xterm is not installed";
    XTermTarget xterm;
    ASSERT_TRUE(xterm.start());
    ASSERT_TRUE(xterm.focus());
    startService(XdgApplications::Options{});

    service->pasteEach({textClip(QStringLiteral("one")), textClip(QStringLiteral("two"))});
    ASSERT_TRUE(QTest::qWaitFor([&] { return service->actionMessage() == QStringLiteral("Pasted 2 clips"); },
                                ChildProcess::patience))
        << service->actionMessage().value_or(QString()).toStdString();
    EXPECT_TRUE(xterm.waitForExactly("one\ttwo")) << xterm.received().toStdString();
}

TEST_F(TerminalPasteX11, AProgramItsDesktopEntryCallsATerminalGetsCtrlShiftV)
{
    // The test client stands in for a terminal the user installed: its entry runs its program and
    // lists the category TerminalEmulator.
    QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("applications")));
    QFile entry(data.path() + QStringLiteral("/applications/org.example.Terminal.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Example Terminal\nExec=" + QByteArray(QUILLMAREN_TEST_CLIENT)
                + " editor\nCategories=System;TerminalEmulator;\n");
    entry.close();

    ChildProcess terminal(QStringLiteral(QUILLMAREN_TEST_CLIENT), {"editor"});
    ASSERT_TRUE(terminal.waitForLine("ready"));
    XdgApplications::Options installed;
    installed.dataDirectories = {data.path()};
    startService(installed);
    ASSERT_TRUE(service->pasteTarget());
    ASSERT_EQ(service->pasteTarget()->processId, terminal.processId());
    EXPECT_EQ(service->pasteTarget()->bundleIdentifier, QStringLiteral("org.example.Terminal"));

    service->pasteIntoPreviousApp(textClip(QStringLiteral("echo hello")));
    const QByteArray v = "key " + QByteArray::number(Qt::Key_V) + ' ';
    ASSERT_TRUE(terminal.waitForLineWhere([&](const QByteArray& line) { return line.startsWith(v); }))
        << terminal.output().toStdString();
    QList<QByteArray> presses;
    for (const QByteArray& line : terminal.lines()) {
        if (line.startsWith(v))
            presses << line;
    }
    EXPECT_EQ(presses, QList<QByteArray>{v + "ctrl,shift"}) << "Ctrl+Shift+V, never Ctrl+V";
}
