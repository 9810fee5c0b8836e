#include "FakeDesktopServices.hpp"
#include "ShelfTesting.hpp"
#include "TemporaryHome.hpp"
#include "XClip.hpp"
#include "platform/DropItemProvider.hpp"
#include "platform/linux/LinuxDesktopActions.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

TEST(LinuxDesktopActions, CopyPutsOneFileOnTheClipboardTheWayFileManagersPasteIt)
{
    TemporaryHome home;
    const QString file = ShelfTesting::put(home.path() + "/My Report #2.pdf", "%PDF");
    LinuxDesktopActions actions;
    actions.copyFiles({file});
    const QByteArray url = QUrl::fromLocalFile(file).toEncoded();
    EXPECT_EQ(XClip::paste("text/uri-list").trimmed(), url);
    EXPECT_EQ(XClip::paste("x-special/gnome-copied-files"), "copy\n" + url);
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime);
    EXPECT_EQ(mime->urls(), QList<QUrl>{QUrl::fromLocalFile(file)});
}

TEST(LinuxDesktopActions, ShowInFilesAsksTheFileManagerElseOpensTheFolder)
{
    TemporaryHome home;
    const QString file = ShelfTesting::put(home.path() + "/shelf/a b.txt", "a");
    QList<QUrl> opened;
    LinuxDesktopActions actions([&](const QUrl& url) { opened.append(url); });
    {
        FakeFileManager fileManager;
        ASSERT_TRUE(fileManager.isRegistered());
        actions.showInFileManager(file);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fileManager.shown.isEmpty(); }, 10000));
        EXPECT_EQ(fileManager.shown, QList<QStringList>{{QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)}});
        QTest::qWait(0);
        EXPECT_TRUE(opened.isEmpty());
    }
    // No file manager on the bus: its folder opens instead.
    actions.showInFileManager(file);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 15000));
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(home.path() + "/shelf")});

    actions.open(file);
    EXPECT_EQ(opened.last(), QUrl::fromLocalFile(file));
}

TEST(LinuxDesktopActions, ADragMakesItsFileOnlyWhenAReceiverAsks)
{
    TemporaryHome home;
    const QString file = ShelfTesting::put(home.path() + "/export/a.txt", "a");
    LinuxDesktopActions actions;
    int exports = 0;
    std::unique_ptr<QMimeData> mime(actions.dragData([&]() -> std::optional<QString> {
        ++exports;
        return file;
    }));
    EXPECT_EQ(mime->formats(), QStringList{"text/uri-list"});
    EXPECT_EQ(exports, 0);
    EXPECT_EQ(mime->urls(), QList<QUrl>{QUrl::fromLocalFile(file)});
    EXPECT_EQ(mime->data("text/uri-list").trimmed(), QUrl::fromLocalFile(file).toEncoded());
    EXPECT_EQ(exports, 1);

    std::unique_ptr<QMimeData> failed(actions.dragData([] { return std::nullopt; }));
    EXPECT_TRUE(failed->urls().isEmpty());
}

TEST(LinuxDesktopActions, ADropYieldsItsFiles)
{
    TemporaryHome home;
    const QString file = ShelfTesting::put(home.path() + "/a.txt", "a");
    LinuxDesktopActions actions;
    QMimeData drop;
    drop.setUrls({QUrl::fromLocalFile(file)});
    const auto providers = actions.droppedItems(drop);
    ASSERT_EQ(providers.size(), 1u);
    std::optional<QString> location;
    providers[0]->loadFileLocation([&](const std::optional<QString>& l) { location = l; });
    EXPECT_EQ(location, file);
}
