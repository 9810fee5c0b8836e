// An emoji clicked on the emoji page arrives in the text field of another X client: the real
// clipboard, the focus handed back and a real Ctrl+V through XTest.
#include "ChildProcess.hpp"
#include "XClip.hpp"
#include "PageHost.hpp"
#include "ProgramUnderTest.hpp"
#include "ScreenPictures.hpp"
#include "TemporaryHome.hpp"
#include "XTermTarget.hpp"
#include "XTestDriver.hpp"
#include "platform/linux/DesktopEntryIndex.hpp"
#include "platform/linux/X11FrontmostApplication.hpp"
#include "platform/linux/X11Pasteboard.hpp"
#include "platform/linux/XTestSyntheticInput.hpp"
#include "shell/QtScheduler.hpp"
#include "shell/ToolSession.hpp"
#include "tools/information/EmojiService.hpp"

#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

TEST(EmojiInsertionX11, AnEmojiClickedInThePanelArrivesInTheOtherProgramsTextField)
{
    TemporaryHome home;
    XTestDriver pointer;
    ASSERT_TRUE(pointer.isAvailable());
    XdgApplications::Options nothingInstalled;
    DesktopEntryIndex index(nothingInstalled);
    const auto frontmost = X11FrontmostApplication::create(index);
    ASSERT_TRUE(frontmost);
    const auto input = XTestSyntheticInput::create(*frontmost);
    ASSERT_TRUE(input && input->isTrusted());
    X11Pasteboard pasteboard;

    // The user works in the editor; then the panel opens and takes the focus.
    ChildProcess editor(QStringLiteral(QUILLMAREN_TEST_CLIENT), {"editor"});
    ASSERT_TRUE(editor.waitForLine("ready"));
    EmojiService::Options options;
    options.scheduler = &QtScheduler::main();
    EmojiService service({pasteboard, *frontmost, *input}, std::move(options));
    ASSERT_TRUE(service.pasteTarget());
    EXPECT_EQ(service.pasteTarget()->processId, editor.processId());

    ToolSession session;
    session.setQuery(QStringLiteral("party popper"));
    PageHost host;
    ASSERT_TRUE(host.load(QStringLiteral("tools/information/EmojiView.qml"),
                          {{"emoji", QVariant::fromValue(&service)}, {"session", QVariant::fromValue(&session)}}));
    host.window().requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == &host.window(); }, ChildProcess::patience));

    const QList<QQuickItem*> cells = host.items(QStringLiteral("resultCell"));
    ASSERT_EQ(cells.size(), 1);
    const QPoint centre = cells.first()->mapToGlobal(QPointF(cells.first()->width() / 2, cells.first()->height() / 2)).toPoint();
    pointer.moveTo(centre.x(), centre.y());
    pointer.pressButton(1);
    pointer.releaseButton(1);

    const QString popper = QStringLiteral("🎉");
    EXPECT_TRUE(editor.waitForLine(QByteArray("text ") + popper.toUtf8().toBase64())) << editor.output().toStdString();
    EXPECT_EQ(pasteboard.text(), popper);
    EXPECT_TRUE(QTest::qWaitFor([&] { return service.lastWasPasted(); }, ChildProcess::patience));
    EXPECT_EQ(service.recents(), QStringList{popper});
    EXPECT_TRUE(host.warnings.isEmpty()) << host.warnings.join('\n').toStdString();
}

TEST(EmojiInsertionX11, AnEmojiInsertedIntoXtermArrivesOnceAndTheNextKeyIsNotEaten)
{
    if (!XTermTarget::isInstalled())
        GTEST_SKIP() << "xterm is not installed";
    TemporaryHome home;
    XTermTarget xterm;
    ASSERT_TRUE(xterm.start());
    ASSERT_TRUE(xterm.focus());
    DesktopEntryIndex index{XdgApplications::Options{}};
    const auto frontmost = X11FrontmostApplication::create(index);
    ASSERT_TRUE(frontmost);
    const auto input = XTestSyntheticInput::create(*frontmost);
    ASSERT_TRUE(input && input->isTrusted());
    X11Pasteboard pasteboard;
    EmojiService::Options options;
    options.scheduler = &QtScheduler::main();
    EmojiService service({pasteboard, *frontmost, *input}, std::move(options));
    ASSERT_TRUE(service.pasteTarget());
    ASSERT_EQ(service.pasteTarget()->processId, xterm.processId());

    // The panel takes the focus, as it does when the emoji page is clicked.
    QWidget panel;
    panel.resize(200, 100);
    panel.show();
    panel.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == panel.windowHandle(); },
                                ChildProcess::patience));

    const QString popper = QStringLiteral("🎉");
    service.insert(popper);
    const QByteArray bytes = popper.toUtf8();
    ASSERT_TRUE(xterm.waitForSize(bytes.size())) << xterm.received().toHex().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return service.lastWasPasted(); }, ChildProcess::patience));
    XTestDriver keyboard;
    keyboard.tap({'z'});
    EXPECT_TRUE(xterm.waitForExactly(bytes + 'z')) << xterm.received().toHex().toStdString();
    EXPECT_EQ(pasteboard.text(), popper);
}

namespace {

// The grid's cells are buttons named by their emoji; the panel's other buttons have words.
bool isEmojiCell(const AccessibleItem& item)
{
    return item.role == QLatin1String("push button") && !item.name.isEmpty() && item.name.front().unicode() > 0x7f;
}

QString emojiOnTheClipboard()
{
    return QString::fromUtf8(XClip::paste());
}

} // namespace

// The real program: a click on an emoji of its page puts the emoji on the clipboard, where another
// program reads it, and pastes it into the window that had the focus before.
TEST(EmojiInsertionX11, InTheRealProgramAClickedEmojiIsOnTheClipboardAndInTheEditor)
{
    TemporaryHome home;
    XTestDriver pointer;
    ASSERT_TRUE(pointer.isAvailable());
    const QRect display = QGuiApplication::primaryScreen()->geometry();
    ChildProcess editor(QStringLiteral(QUILLMAREN_TEST_CLIENT), {"editor"});
    ASSERT_TRUE(editor.waitForLine("ready"));
    // Resting on the notch: the panel that opens by itself stays open under the pointer.
    pointer.moveTo(display.center().x(), display.y() + 8);

    ASSERT_TRUE(ProgramUnderTest::prepareProfile(QStringLiteral("emoji")));
    ProgramUnderTest program;
    ASSERT_TRUE(program.started());
    // The panel opens by itself on the emoji page; its grid starts with the catalogue.
    const auto cell = program.tree().waitForStill(isEmojiCell, ChildProcess::patience);
    ASSERT_TRUE(cell) << "the grid's first emoji; on screen:\n" << program.tree().lastRead().toStdString();
    pointer.moveTo(cell->centre().x(), cell->centre().y());
    pointer.pressButton(1);
    pointer.releaseButton(1);

    ASSERT_TRUE(editor.waitForLineWhere([](const QByteArray& line) { return line.startsWith("text "); }))
        << editor.output().toStdString() << " clipboard: " << emojiOnTheClipboard().toStdString();
    const QByteArray line = editor.lines().last();
    const QString pasted = QString::fromUtf8(QByteArray::fromBase64(line.mid(5)));
    EXPECT_EQ(pasted, cell->name) << "the clicked cell holds " << cell->describe().toStdString();
    EXPECT_EQ(emojiOnTheClipboard(), pasted);
    QFile recents(App::supportDirectory() + QStringLiteral("/Emoji/recents.json"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return recents.exists(); }, ChildProcess::patience));
    ASSERT_TRUE(recents.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(recents.readAll()).contains(pasted));
    ScreenPictures::keep(QStringLiteral(QUILLMAREN_SCREENSHOTS), QStringLiteral("emoji-inserted"), ChildProcess::patience);
    EXPECT_TRUE(program.quit());
}
