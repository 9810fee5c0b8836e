#include "FakePlatform.hpp"
#include "ManualScheduler.hpp"
#include "QuickItems.hpp"
#include "ShelfTesting.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"
#include "notch/NotchViewModel.hpp"
#include "notch/NotchWindowController.hpp"
#include "platform/linux/LinuxDesktopActions.hpp"
#include "shelf/TrayDrop.hpp"
#include "shell/AppServices.hpp"
#include "shell/PersistWriter.hpp"
#include "shell/ScratchFolder.hpp"
#include "shell/ToolSettings.hpp"
#include "shell/UserDefaults.hpp"

#include <QGuiApplication>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

// A file dropped on the real panel window, opened on the shelf page: the drop is read the way the
// desktop hands it over, imported off the main thread, and its copy lands below CopiedItems.
TEST(ShelfDropX11, AFileDroppedOnThePanelLandsOnTheShelf)
{
    TemporaryHome home;
    UserDefaults::resetStandard();
    // The first run is done: its flow would cover the shelf page.
    UserDefaults::standard().setValue(QStringLiteral("hasCompletedOnboarding"), true);
    ASSERT_TRUE(ScratchFolder::prepare());
    const QString file = ShelfTesting::put(home.path() + "/Desktop/Quarterly report.txt", "numbers");
    TrayDrop& shelf = TrayDrop::shared();
    const QList<TrayDrop::DropItem> before = shelf.items();
    {
        ManualScheduler scheduler;
        FakePlatform platform;
        platform.desktopBackend = std::make_unique<LinuxDesktopActions>();
        AppServices::Parts parts;
        parts.scheduler = &scheduler;
        parts.clock = &scheduler;
        AppServices services(platform, std::move(parts));
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect display = screen->geometry();
        NotchWindowController controller(screen, QRect(display.x(), display.y(), display.width(), 640), services,
                                         platform, scheduler);
        QQuickWindow* window = controller.window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        scheduler.advance(NotchWindowController::bootDelay);
        services.tools()->select(Tool::shelf);
        controller.vm()->notchOpen(NotchViewModel::OpenReason::drag);
        window->grabWindow();
        QCoreApplication::processEvents();

        QQuickItem* page = findQuickItem(window->contentItem(), "trayView");
        ASSERT_TRUE(page);
        const QPoint at = page->mapToScene(QPointF(page->width() / 2, page->height() / 2)).toPoint();
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(window, &enter);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(window, &drop);
        EXPECT_TRUE(drop.isAccepted());
        EXPECT_EQ(drop.dropAction(), Qt::CopyAction); // the user's file is never moved away

        ASSERT_TRUE(QTest::qWaitFor([&] { return shelf.itemCount() == before.size() + 1 && shelf.isLoading() == 0; }));
        const TrayDrop::DropItem item = shelf.items().first();
        EXPECT_EQ(item.fileName, "Quarterly report.txt");
        EXPECT_EQ(item.storageURL(), TrayDrop::DropItem::copiedItemsDirectory() + "/" + JSONCoding::uuidText(item.id)
                                         + "/Quarterly report.txt");
        EXPECT_EQ(TestFiles::read(item.storageURL()), "numbers");
        EXPECT_EQ(TestFiles::read(file), "numbers");
        // The new tile is on the page.
        window->grabWindow();
        EXPECT_TRUE(findQuickItem(window->contentItem(), "dropItem_Quarterly report.txt"));
        controller.destroy();
    }
    shelf.setItems(before);
    PersistWriter::shared().flush();
    UserDefaults::resetStandard();
}
