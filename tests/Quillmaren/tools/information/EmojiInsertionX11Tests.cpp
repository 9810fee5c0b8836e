// An emoji clicked on the emoji page arrives in the text field of another X client: the real
// clipboard, the focus handed back and a real Ctrl+V through XTest.
#include "ChildProcess.hpp"
#include "PageHost.hpp"
#include "TemporaryHome.hpp"
#include "XTestDriver.hpp"
#include "platform/linux/DesktopEntryIndex.hpp"
#include "platform/linux/X11FrontmostApplication.hpp"
#include "platform/linux/X11Pasteboard.hpp"
#include "platform/linux/XTestSyntheticInput.hpp"
#include "shell/QtScheduler.hpp"
#include "shell/ToolSession.hpp"
#include "tools/information/EmojiService.hpp"

#include <QGuiApplication>
#include <QQuickItem>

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
