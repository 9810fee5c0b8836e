#include "app/AppNotchServices.hpp"
#include "app/AppServices.hpp"
#include "ChildProcess.hpp"
#include "DropReceiver.hpp"
#include "FakePlatform.hpp"
#include "ManualScheduler.hpp"
#include "notch/NotchViewModel.hpp"
#include "notch/NotchWindowController.hpp"
#include "platform/linux/LinuxDesktopActions.hpp"
#include "ProgramPanel.hpp"
#include "ProgramUnderTest.hpp"
#include "QuickItems.hpp"
#include "ScreenPictures.hpp"
#include "shelf/ShelfActions.hpp"
#include "shelf/TrayDrop.hpp"
#include "ShelfTesting.hpp"
#include "shell/ToolSettings.hpp"
#include "storage/PersistWriter.hpp"
#include "storage/Places.hpp"
#include "storage/ScratchFolder.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"
#include "XTestDriver.hpp"

#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The real panel window over the program's services, in a home of its own, with the shelf as its
// page; the shelf's items are put back afterwards.
class ShelfDropOnThePanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        UserDefaults::resetStandard();
        // The first run is done: its flow would cover the shelf page.
        UserDefaults::standard().setValue(QStringLiteral("hasCompletedOnboarding"), true);
        ASSERT_TRUE(ScratchFolder::prepare());
        before = shelf.items();
        platform = std::make_unique<FakePlatform>();
        platform->desktopBackend = std::make_unique<LinuxDesktopActions>();
        AppServices::Parts parts;
        parts.scheduler = &scheduler;
        parts.clock = &scheduler;
        services = std::make_unique<AppServices>(*platform, std::move(parts));
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect display = screen->geometry();
        controller = std::make_unique<NotchWindowController>(screen,
                                                             QRect(display.x(), display.y(), display.width(), 640),
                                                             std::make_unique<AppNotchServices>(*services), *platform,
                                                             scheduler);
        window = controller->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        scheduler.advance(NotchWindowController::bootDelay);
        services->tools()->select(Tool::shelf);
    }
    void TearDown() override
    {
        if (controller)
            controller->destroy();
        controller.reset();
        services.reset();
        platform.reset();
        shelf.setItems(before);
        PersistWriter::shared().flush();
        UserDefaults::resetStandard();
    }

    NotchViewModel* vm() const { return controller->vm(); }
    // Waits until the opened panel has grown to its size (the page takes drops only inside the
    // black shape) with the shelf's page on it.
    bool shelfOpened() const
    {
        const bool opened = QTest::qWaitFor([&] {
            window->grabWindow();
            QQuickItem* shape = findQuickItem(window->contentItem(), "notchShape");
            return shape && shape->height() == vm()->openedPanelSize().height()
                   && findQuickItem(window->contentItem(), "trayView");
        }, 5000);
        QCoreApplication::processEvents();
        return opened;
    }
    bool oneMoreItem() const
    {
        return QTest::qWaitFor([&] { return shelf.itemCount() == before.size() + 1 && shelf.isLoading() == 0; });
    }

    TemporaryHome home;
    TrayDrop& shelf = TrayDrop::shared();
    QList<TrayDrop::DropItem> before;
    ManualScheduler scheduler;
    std::unique_ptr<FakePlatform> platform;
    std::unique_ptr<AppServices> services;
    std::unique_ptr<NotchWindowController> controller;
    QQuickWindow* window = nullptr;
};

} // namespace

// A file dropped on the real panel window, opened on the shelf page: the drop is read the way the
// desktop hands it over, imported off the main thread, and its copy lands below CopiedItems.
TEST_F(ShelfDropOnThePanel, AFileDroppedOnThePanelLandsOnTheShelf)
{
    const QString file = ShelfTesting::put(home.path() + "/Desktop/Quarterly report.txt", "numbers");
    vm()->notchOpen(NotchViewModel::OpenReason::drag);
    ASSERT_TRUE(shelfOpened());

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

    ASSERT_TRUE(oneMoreItem());
    const TrayDrop::DropItem item = shelf.items().first();
    EXPECT_EQ(item.fileName, "Quarterly report.txt");
    EXPECT_EQ(item.storageURL(), TrayDrop::DropItem::copiedItemsDirectory() + "/" + JSONCoding::uuidText(item.id)
                                     + "/Quarterly report.txt");
    EXPECT_EQ(TestFiles::read(item.storageURL()), "numbers");
    EXPECT_EQ(TestFiles::read(file), "numbers");
    // The new tile is on the page.
    window->grabWindow();
    EXPECT_TRUE(findQuickItem(window->contentItem(), "dropItem_Quarterly report.txt"));
}

// A drag that opens the panel and goes on at once to where the shelf's drop target will be, then
// holds still until the drop: the page appeared under it without a move, and the drop zone behind
// the page last took the drag. The drop still lands on the shelf; the other program is never told
// a drop succeeded that kept nothing.
TEST_F(ShelfDropOnThePanel, AFileDroppedWhereThePageAppearedUnderAStillDragLandsOnTheShelf)
{
    const QString file = ShelfTesting::put(home.path() + "/Desktop/Minutes.txt", "agreed");
    ASSERT_EQ(vm()->status(), NotchViewModel::Status::closed);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(file)});
    const QPoint notch = window->mapFromGlobal(vm()->deviceNotchRect().center().toPoint());
    // Where the middle of the shelf's page will be.
    const QPoint at = window->mapFromGlobal(vm()->openedPanelRect().center().toPoint());
    QDragEnterEvent enter(notch, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &enter);
    ASSERT_EQ(vm()->status(), NotchViewModel::Status::opened);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &move);
    ASSERT_TRUE(shelfOpened());

    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_TRUE(oneMoreItem()) << "the drop reached the shelf";
}

namespace {

// A window below the panel that takes file drops and notes the panel's state at each.
class DropTarget final : public QWidget {
public:
    explicit DropTarget(std::function<void(const QMimeData&)> dropped) : m_dropped(std::move(dropped))
    {
        setAcceptDrops(true);
        setWindowFlags(Qt::FramelessWindowHint);
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override
    {
        m_dropped(*event->mimeData());
        event->acceptProposedAction();
    }

private:
    std::function<void(const QMimeData&)> m_dropped;
};

} // namespace

// The open panel on the shelf page with one tile, "Plan.txt", dragged out with the real pointer.
class ShelfDragOut : public ::testing::Test {
public:
    enum class Ending { letGo, escape };

protected:
    void SetUp() override
    {
        ASSERT_TRUE(pointer.isAvailable());
        UserDefaults::resetStandard();
        UserDefaults::standard().setValue(QStringLiteral("hasCompletedOnboarding"), true);
        ASSERT_TRUE(ScratchFolder::prepare());
        TrayDrop& shelf = TrayDrop::shared();
        before = shelf.items();
        ShelfTesting::importFiles(shelf, {ShelfTesting::put(home.path() + "/Desktop/Plan.txt", "steps")});
        ASSERT_EQ(shelf.itemCount(), before.size() + 1);
        platform.desktopBackend = std::make_unique<LinuxDesktopActions>();
        AppServices::Parts parts;
        parts.scheduler = &scheduler;
        parts.clock = &scheduler;
        services = std::make_unique<AppServices>(platform, std::move(parts));
        QScreen* screen = QGuiApplication::primaryScreen();
        display = screen->geometry();
        controller = std::make_unique<NotchWindowController>(
            screen, QRect(display.x(), display.y(), display.width(), 640),
            std::make_unique<AppNotchServices>(*services), platform, scheduler);
        QQuickWindow* window = controller->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        scheduler.advance(NotchWindowController::bootDelay);
        services->tools()->select(Tool::shelf);
        controller->vm()->notchOpen(NotchViewModel::OpenReason::hotkey);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            window->grabWindow();
            QQuickItem* shape = findQuickItem(window->contentItem(), "notchShape");
            tile = findQuickItem(window->contentItem(), "dropItem_Plan.txt");
            return tile && shape && shape->height() == controller->vm()->openedPanelSize().height();
        }, 5000));
    }

    void TearDown() override
    {
        if (controller)
            controller->destroy();
        controller.reset();
        services.reset();
        TrayDrop::shared().setItems(before);
        PersistWriter::shared().flush();
        UserDefaults::resetStandard();
    }

    // Presses on the tile and moves to `to` in small steps, so that the pointer is seen on its
    // way over the panel's edge and the margin around it, then lets go (or first presses Escape).
    // The drag runs an event loop of its own: the way is driven from a timer; this returns at once.
    void dragTileTo(QPoint to, Ending ending = Ending::letGo)
    {
        const QPoint from = tile->mapToGlobal(QPointF(tile->width() / 2, tile->height() / 2)).toPoint();
        way.clear();
        const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())) / 8;
        for (int step = 1; step <= steps; ++step)
            way << from + (to - from) * step / steps;
        next = 0;
        walk.disconnect();
        QObject::connect(&walk, &QTimer::timeout, [this, ending] {
            if (next < way.size()) {
                pointer.moveTo(way[next].x(), way[next].y());
                ++next;
            } else {
                if (ending == Ending::escape)
                    pointer.tap({XTestDriver::escape});
                pointer.releaseButton(1);
                walk.stop();
            }
        });
        pointer.moveTo(from.x(), from.y());
        QTest::qWait(0);
        pointer.pressButton(1);
        walk.start(15);
    }

    XTestDriver pointer;
    TemporaryHome home;
    QList<TrayDrop::DropItem> before;
    ManualScheduler scheduler;
    FakePlatform platform;
    std::unique_ptr<AppServices> services;
    std::unique_ptr<NotchWindowController> controller;
    QRect display;
    QQuickItem* tile = nullptr;

private:
    QTimer walk;
    QList<QPoint> way;
    int next = 0;
};

// Over the panel's edge and down onto another window: the panel stays open until the drop.
TEST_F(ShelfDragOut, ATileDraggedOutOfThePanelKeepsItOpenUntilTheDrop)
{
    std::optional<NotchViewModel::Status> atDrop;
    QList<QUrl> dropped;
    DropTarget target([&](const QMimeData& data) {
        atDrop = controller->vm()->status();
        dropped = data.urls();
    });
    target.setGeometry(display.center().x() - 200, display.y() + 760, 400, 200);
    target.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));

    dragTileTo(target.geometry().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return atDrop.has_value(); }, ChildProcess::patience))
        << "the drop reached the window below";
    EXPECT_EQ(*atDrop, NotchViewModel::Status::opened) << "the panel was still open at the drop";
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_EQ(QFileInfo(dropped.first().toLocalFile()).fileName(), QStringLiteral("Plan.txt"));
}

// Dropped on another program's window: that program asks for the data after the drop, and gets
// the file (an exported copy of the tile's file).
TEST_F(ShelfDragOut, AnotherProgramGetsTheFileOfATileDroppedOnIt)
{
    DropReceiver receiver;
    const std::optional<QPoint> at = receiver.centre();
    ASSERT_TRUE(at) << receiver.process().output().toStdString();
    dragTileTo(*at);

    const std::optional<QByteArray> dropped = receiver.dropped();
    ASSERT_TRUE(dropped) << receiver.process().output().toStdString();
    const QList<QByteArray> urls = dropped->split('\n');
    ASSERT_EQ(urls.size(), 1) << dropped->toStdString();
    const QString file = QUrl(QString::fromUtf8(urls.first())).toLocalFile();
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("Plan.txt"));
    EXPECT_EQ(TestFiles::read(file), "steps");
}

// The tile's copy is gone from under the shelf (deleted by hand): the program the tile was dropped on
// gets no file, and the user is told why in the error alert, once the drop is over.
TEST_F(ShelfDragOut, ATileWhoseCopyCannotBeExportedSaysSoAfterTheDrop)
{
    const QList<TrayDrop::DropItem> items = TrayDrop::shared().items();
    const auto plan = std::find_if(items.cbegin(), items.cend(),
                                   [](const TrayDrop::DropItem& item) { return item.fileName == QStringLiteral("Plan.txt"); });
    ASSERT_NE(plan, items.cend());
    ASSERT_TRUE(QFile::remove(plan->storageURL()));
    DropReceiver receiver;
    const std::optional<QPoint> at = receiver.centre();
    ASSERT_TRUE(at) << receiver.process().output().toStdString();

    // The alert runs modally: it is read and dismissed from a timer, which its own loop runs.
    QStringList alerts;
    QTimer dismiss;
    QObject::connect(&dismiss, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* alert = qobject_cast<QMessageBox*>(widget);
            if (alert && alert->isVisible()) {
                alerts << alert->informativeText();
                alert->done(QMessageBox::Ok);
            }
        }
    });
    dismiss.start(50);
    dragTileTo(*at);

    const std::optional<QByteArray> dropped = receiver.dropped();
    ASSERT_TRUE(dropped) << receiver.process().output().toStdString();
    EXPECT_TRUE(dropped->trimmed().isEmpty()) << dropped->toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.isEmpty(); }, ChildProcess::patience)) << "the user is told";
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.first().contains(QStringLiteral("Plan.txt"))) << alerts.first().toStdString();
}

namespace {

// The exports of the tile's file in the scratch folder, each in a folder of its own.
QStringList exportsOfPlan()
{
    QStringList found;
    const QDir scratch(App::appTemporaryDirectory());
    for (const QString& folder : scratch.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        const QString file = scratch.filePath(folder + QStringLiteral("/Plan.txt"));
        if (QFileInfo::exists(file))
            found << file;
    }
    return found;
}

} // namespace

// How a drag of the tile ends without a drop, and whether the program below asks for the file
// as the drag passes.
struct EndWithoutDrop {
    enum class Where { overTheReceiver, overTheBareDesktop, overThePanelsHeader, overItsOwnShelf };
    const char* name;
    DropReceiver::Asks asks;
    Where where;
    ShelfDragOut::Ending ending;
};

void PrintTo(const EndWithoutDrop& test, std::ostream* out)
{
    *out << test.name;
}

class ShelfDragOutWithoutDrop : public ShelfDragOut, public ::testing::WithParamInterface<EndWithoutDrop> {};

// A drag that ends without a drop leaves no copy behind, however it ends, even when the program
// below asked for the file as the drag passed; and dragging the same tile again piles up nothing.
// The drop that follows leaves its one export: the file the receiver got.
TEST_P(ShelfDragOutWithoutDrop, LeavesNoCopyBehind)
{
    const EndWithoutDrop& test = GetParam();
    ShelfActions* actions = services->shelfActions();
    int ended = 0;
    QObject::connect(actions, &ShelfActions::dragEnded, actions, [&] { ++ended; });
    DropReceiver receiver(test.asks);
    const std::optional<QPoint> at = receiver.centre();
    ASSERT_TRUE(at) << receiver.process().output().toStdString();
    using Where = EndWithoutDrop::Where;
    const QQuickItem* shelf = findQuickItem(controller->window()->contentItem(), "trayDropArea");
    ASSERT_TRUE(shelf);
    const QPoint where = test.where == Where::overTheReceiver       ? *at
                         : test.where == Where::overTheBareDesktop   ? QPoint(display.x() + 60, display.bottom() - 60)
                         : test.where == Where::overThePanelsHeader ? QPoint(display.center().x() + 120, display.y() + 16)
                                                                     // The shelf's empty end, right of the tile.
                                                                     : shelf->mapToGlobal(QPointF(shelf->width() - 40, shelf->height() / 2)).toPoint();
    ASSERT_TRUE(exportsOfPlan().isEmpty());

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        const int endedBefore = ended;
        dragTileTo(where, test.ending);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended > endedBefore; }, ChildProcess::patience)) << "the drag ended";
        if (test.asks == DropReceiver::Asks::alsoAsADragEnters) {
            // The program below got the file as the drag passed.
            ASSERT_TRUE(QTest::qWaitFor([&] { return receiver.process().output().count("peeked ") == round; },
                                        ChildProcess::patience))
                << receiver.process().output().toStdString();
            QByteArray peeked;
            for (const QByteArray& line : receiver.process().output().split('\n')) {
                if (line.startsWith("peeked "))
                    peeked = line.mid(int(qstrlen("peeked ")));
            }
            EXPECT_TRUE(QByteArray::fromBase64(peeked).endsWith("/Plan.txt")) << peeked.toStdString();
        }
    }
    ASSERT_FALSE(receiver.process().output().contains("dropped")) << receiver.process().output().toStdString();

    dragTileTo(*at);
    const std::optional<QByteArray> dropped = receiver.dropped();
    ASSERT_TRUE(dropped) << receiver.process().output().toStdString();
    const QString file = QUrl(QString::fromUtf8(*dropped)).toLocalFile();
    EXPECT_EQ(TestFiles::read(file), "steps");
    // What the drags without a drop made is deleted off the main thread: wait for it.
    QStringList left;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        left = exportsOfPlan();
        return left == QStringList{file};
    }, ChildProcess::patience)) << "exports: " << left.join(' ').toStdString();
    EXPECT_EQ(TrayDrop::shared().itemCount(), 1) << "nothing came back onto the shelf";
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ShelfDragOutWithoutDrop,
    testing::Values(
        EndWithoutDrop{"cancelledWithEscapeOverAnotherProgram", DropReceiver::Asks::atTheDrop,
                       EndWithoutDrop::Where::overTheReceiver, ShelfDragOut::Ending::escape},
        EndWithoutDrop{"cancelledWithEscapeAfterTheProgramBelowAskedForTheFile", DropReceiver::Asks::alsoAsADragEnters,
                       EndWithoutDrop::Where::overTheReceiver, ShelfDragOut::Ending::escape},
        EndWithoutDrop{"letGoOverTheBareDesktopWhichTakesNoDrops", DropReceiver::Asks::atTheDrop,
                       EndWithoutDrop::Where::overTheBareDesktop, ShelfDragOut::Ending::letGo},
        EndWithoutDrop{"letGoOverThePanelsOwnHeaderWhichTakesTheDropAndReadsNothing", DropReceiver::Asks::atTheDrop,
                       EndWithoutDrop::Where::overThePanelsHeader, ShelfDragOut::Ending::letGo},
        EndWithoutDrop{"letGoOverItsOwnShelfWhichDoesNotTakeItBack", DropReceiver::Asks::atTheDrop,
                       EndWithoutDrop::Where::overItsOwnShelf, ShelfDragOut::Ending::letGo}),
    [](const testing::TestParamInfo<EndWithoutDrop>& info) { return std::string(info.param.name); });

namespace {

// Where the drag passes the closed panel on its way to the shelf, and where it ends: on the shelf,
// or elsewhere (it left the panel again).
enum class Over { theNotch, itsDropMargin };
enum class Ending { onTheShelf, elsewhere };

void dragFromAnotherProgramOntoTheShelf(const QString& listing, Over over, Ending ending = Ending::onTheShelf)
{
    XTestDriver pointer;
    ASSERT_TRUE(pointer.isAvailable());
    TemporaryHome home;
    const QString file = ShelfTesting::put(home.path() + "/Desktop/Quarterly report.txt", "numbers");
    ASSERT_TRUE(ProgramUnderTest::prepareProfile(QStringLiteral("shelf")));
    const QRect display = QGuiApplication::primaryScreen()->geometry();
    pointer.moveTo(display.x() + 5, display.bottom() - 5); // away from the notch
    ProgramUnderTest program({QStringLiteral("--login")}); // the panel stays closed
    ASSERT_TRUE(program.started());

    ChildProcess source(QStringLiteral(QUILLMAREN_TEST_CLIENT), {QStringLiteral("drag"), file, listing});
    QList<QByteArray> ready;
    ASSERT_TRUE(source.waitForLineWhere([&](const QByteArray& line) {
        ready = line.split(' ');
        return ready.size() == 3 && ready[0] == "ready";
    })) << source.output().toStdString();
    const QPoint start(ready[1].toInt(), ready[2].toInt());

    // Picked up in the other program ...
    pointer.moveTo(start.x(), start.y());
    pointer.pressButton(1);
    for (int step = 1; step <= 4; ++step)
        pointer.moveTo(start.x() + 10 * step, start.y() - 10 * step);
    ASSERT_TRUE(source.waitForLine("dragging")) << source.output().toStdString();
    // ... carried over the closed notch, or just below it into the drop margin around it (where
    // the panel's window takes no pointer), which opens the panel on the shelf page ...
    const int centre = display.center().x();
    const QRectF notch = NotchWindowController::notchRect(QGuiApplication::primaryScreen(), display);
    const int below = int(notch.bottom());
    pointer.moveTo(centre, below + 80);
    if (over == Over::theNotch)
        pointer.moveTo(centre, display.y() + 10);
    else
        pointer.moveTo(centre, below + 20);
    AccessibleTree& tree = program.tree();
    const auto hint = tree.waitForStill(AccessibleTree::nameContains(QStringLiteral("Drag files here")), ChildProcess::patience);
    ASSERT_TRUE(hint) << "the empty shelf's hint; on screen:\n" << tree.lastRead().toStdString();
    if (ending == Ending::elsewhere) {
        // ... and from the notch out of the panel again, away from it: the panel closes (it is
        // not pinned), before the drag ends.
        const QPoint from(centre + 1, display.y() + 10);
        const QPoint away(display.x() + 300, display.y() + 800);
        QTest::qWait(1300);
        pointer.moveTo(from.x(), from.y());
        for (int step = 1; step <= 20; ++step) {
            const QPoint at = from + (away - from) * step / 20;
            pointer.moveTo(at.x(), at.y());
            QTest::qWait(20);
        }
        const auto panelOpen = [](const AccessibleTree::Items& items) {
            return std::any_of(items.begin(), items.end(), AccessibleTree::named(QStringLiteral("Menu")));
        };
        EXPECT_TRUE(tree.waitUntil([&](const AccessibleTree::Items& items) { return !panelOpen(items); }, ChildProcess::patience))
            << "the panel closed as the drag left it; on screen:\n" << tree.lastRead().toStdString();
        pointer.releaseButton(1);
        EXPECT_TRUE(source.waitForLineWhere([](const QByteArray& line) { return line.startsWith("dropped"); }))
            << source.output().toStdString();
        EXPECT_TRUE(program.quit());
        return;
    }
    // ... and into the shelf's drop area, which fills the page right of the sharing tile and holds
    // the hint.
    pointer.moveTo(hint->centre().x(), hint->centre().y() - 20);
    pointer.moveTo(hint->centre().x(), hint->centre().y());
    ASSERT_TRUE(source.waitForLine("action copy")) << source.output().toStdString();
    pointer.releaseButton(1);
    EXPECT_TRUE(source.waitForLine("dropped copy")) << source.output().toStdString();

    // The copy is below CopiedItems (complete: the import writes it a while), the user's file
    // untouched, and the tile is on the page.
    QString copy;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QDirIterator found(TrayDrop::DropItem::copiedItemsDirectory(), {QStringLiteral("Quarterly report.txt")},
                               QDir::Files, QDirIterator::Subdirectories);
            copy = found.hasNext() ? found.next() : QString();
            return !copy.isEmpty() && TestFiles::read(copy) == "numbers";
        },
        ChildProcess::patience))
        << "the copy below CopiedItems: " << (copy.isEmpty() ? "none" : TestFiles::read(copy).toStdString());
    EXPECT_EQ(TestFiles::read(file), "numbers");
    EXPECT_TRUE(ProgramPanel::waitForItem(tree, AccessibleTree::named(QStringLiteral("Quarterly report.txt")),
                                          QStringLiteral("the file's tile")));
    ScreenPictures::keep(QStringLiteral(QUILLMAREN_SCREENSHOTS), QStringLiteral("shelf-dropped"), ChildProcess::patience);
    EXPECT_TRUE(program.quit());
}

} // namespace

// The real program, with a real X11 drag and drop from another program: the file dragged over the
// closed notch, or into the drop margin below it, opens the panel on the shelf, and dropped there
// its copy lands in CopiedItems and its tile on the page. The other program lists the file as Qt
// does, or as some file managers write the list (a comment line, the host named "localhost").
TEST(ShelfDropX11, InTheRealProgramAFileDraggedFromAnotherProgramLandsOnTheShelf)
{
    const struct {
        const char* listing;
        Over over;
    } cases[] = {{"native", Over::theNotch}, {"listed", Over::theNotch}, {"native", Over::itsDropMargin}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.listing) + (c.over == Over::theNotch ? ", over the notch" : ", in the drop margin"));
        dragFromAnotherProgramOntoTheShelf(QString::fromLatin1(c.listing), c.over);
    }
}

// A drag from another program that opened the panel over the notch and leaves it elsewhere closes
// it (the page's drop targets, in front of the drop zone, may take the drag on its way out).
TEST(ShelfDropX11, InTheRealProgramADragThatLeavesThePanelElsewhereClosesIt)
{
    dragFromAnotherProgramOntoTheShelf(QStringLiteral("native"), Over::theNotch, Ending::elsewhere);
}
