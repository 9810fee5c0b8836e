#include "FakeGlobalInput.hpp"
#include "FakeNotchServices.hpp"
#include "FakePanelWindowSystem.hpp"
#include "FakePointerState.hpp"
#include "ManualScheduler.hpp"
#include "notch/NotchWindowController.hpp"
#include "shell/EventMonitors.hpp"
#include "storage/PersistWriter.hpp"
#include "TemporaryHome.hpp"
#include "RealPanelFixture.hpp"
#include "TestPanel.hpp"

#include <QGuiApplication>
#include <QMimeData>
#include <QQuickItem>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using Status = NotchViewModel::Status;
using Content = NotchViewModel::ContentType;

namespace {

class PanelWindowTest : public RealPanelFixture {
public:
    // The panel as built, before it is shown.
    void SetUp() override
    {
        placeOnScreen();
        controller = make();
    }

    QRect inWindow(const QRectF& global) const
    {
        return global.translated(-controller->window()->position()).toAlignedRect();
    }
};

} // namespace

TEST_F(PanelWindowTest, WindowIsAFramelessPanelAboveTheOthersThatTakesNoFocusWhenShown)
{
    NotchWindow* window = controller->window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(NotchWindow::controllerOf(window), controller.get());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->geometry(), frame);
    const Qt::WindowFlags flags = window->flags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_GE(windowSystem.prepared, 1);
    EXPECT_NE(window->rootObject(), nullptr) << "the panel's view did not load";
    EXPECT_EQ(controller->vm()->inset(), 0);
}

TEST_F(PanelWindowTest, VirtualNotchAtTheTopCentreAndInputOnTheVisibleShapeOnly)
{
    NotchViewModel* vm = controller->vm();
    const QRect display = screen->geometry();
    const qreal height = std::max(24, screen->availableGeometry().top() - display.top());
    const QRectF notch(display.x() + (display.width() - 180) / 2.0, display.y(), 180, height);
    EXPECT_EQ(vm->deviceNotchRect(), notch);
    EXPECT_EQ(windowSystem.inputRegion(), QRegion(inWindow(notch)));

    vm->setClosedWingWidth(44);
    EXPECT_EQ(windowSystem.inputRegion(), QRegion(inWindow(notch.adjusted(-44, 0, 44, 0))));

    scheduler.advance(0.1);
    vm->notchOpen(NotchViewModel::OpenReason::hotkey);
    EXPECT_EQ(windowSystem.inputRegion(), QRegion(inWindow(vm->openedPanelRect())));
    vm->toggleMenu(); // the region follows the panel's size
    EXPECT_EQ(windowSystem.inputRegion(), QRegion(inWindow(vm->openedPanelRect())));
    vm->notchClose();
    EXPECT_EQ(windowSystem.inputRegion(), QRegion(inWindow(notch.adjusted(-44, 0, 44, 0))));
}

TEST_F(PanelWindowTest, AWindowCutToItsOutlineDrawsNoShadow)
{
    // Without a compositing manager the window is cut to the drawn outline: the view model says
    // so at the next shape, and the view leaves out what would not show.
    NotchViewModel* vm = controller->vm();
    EXPECT_TRUE(vm->isWindowBlended());
    windowSystem.cut = true;
    scheduler.advance(0.1);
    vm->notchOpen(NotchViewModel::OpenReason::hotkey);
    EXPECT_FALSE(vm->isWindowBlended());
    windowSystem.cut = false;
    vm->notchClose();
    EXPECT_TRUE(vm->isWindowBlended());
}

TEST_F(PanelWindowTest, BootOpenComesAfterATenthOfASecondWhenAsked)
{
    for (const bool openAfterCreate : {true, false}) {
        SCOPED_TRACE(openAfterCreate);
        controller = make();
        controller->openAfterCreate = openAfterCreate;
        scheduler.advance(0.09);
        EXPECT_EQ(controller->vm()->status(), Status::closed);
        scheduler.advance(0.01);
        EXPECT_EQ(controller->vm()->screenRect(), QRectF(screen->geometry()));
        EXPECT_EQ(controller->vm()->status(), openAfterCreate ? Status::opened : Status::closed);
        EXPECT_EQ(controller->vm()->openReason(),
                  openAfterCreate ? NotchViewModel::OpenReason::boot : NotchViewModel::OpenReason::unknown);
    }
}

// A busy start: the user opened the panel with the hot key and closed it again (a capture's hot
// key closes it to take the picture) before the boot step came round. It stays closed.
TEST_F(PanelWindowTest, APanelOpenedAndClosedBeforeTheBootStepStaysClosed)
{
    controller->openAfterCreate = true;
    NotchViewModel* vm = controller->vm();
    vm->notchOpen(NotchViewModel::OpenReason::hotkey);
    vm->notchClose();
    scheduler.advance(NotchWindowController::bootDelay);
    EXPECT_EQ(vm->status(), Status::closed);
    EXPECT_EQ(vm->screenRect(), QRectF(screen->geometry())) << "the display's frame is read again all the same";
}

TEST_F(PanelWindowTest, APanelOpenedBeforeTheBootStepIsInItsPlace)
{
    // A busy start: a drag opens the panel before the boot step has come round, and the press
    // that picked the file up is seen only then, with the pointer already on the panel.
    NotchViewModel* vm = controller->vm();
    const QRect display = screen->geometry();
    vm->notchOpen(NotchViewModel::OpenReason::drag);
    const QRectF opened = vm->openedPanelRect();
    EXPECT_EQ(opened.center().x(), QRectF(display).center().x());
    EXPECT_EQ(opened.top(), display.top());
    EXPECT_EQ(windowSystem.inputRegion(), QRegion(inWindow(opened)));
    pointer.position = QPointF(display.center().x(), display.top() + 10);
    emit input.leftButtonPressed();
    EXPECT_EQ(vm->status(), Status::opened);
}

// What waits for the panel to be drawn as it now is (a screen capture asked for as it closes) runs
// once the shape's change has settled and a frame more, at once when nothing changes, and at once
// when the panel is torn down meanwhile.
TEST_F(PanelWindowTest, WhatWaitsForTheClosedPanelRunsOnceItIsDrawnClosed)
{
    NotchViewModel* vm = controller->vm();
    scheduler.advance(1); // the first shape settled
    int ran = 0;
    controller->whenShapeSettled([&] { ++ran; });
    EXPECT_EQ(ran, 1) << "nothing under way";

    vm->notchOpen(NotchViewModel::OpenReason::hotkey);
    scheduler.advance(1);
    vm->notchClose();
    controller->whenShapeSettled([&] { ++ran; });
    scheduler.advance(NotchWindowController::shapeSettleDelay());
    EXPECT_EQ(ran, 1) << "the last frame of the closed panel is not drawn yet";
    scheduler.advance(0.05);
    EXPECT_EQ(ran, 2);

    vm->notchOpen(NotchViewModel::OpenReason::hotkey);
    scheduler.advance(1);
    vm->notchClose();
    controller->whenShapeSettled([&] { ++ran; });
    controller->destroy();
    EXPECT_EQ(ran, 3) << "torn down: the capture goes on";
}

TEST_F(PanelWindowTest, DestroyLeavesTheControllerEmptyAndCanRunTwice)
{
    controller->openAfterCreate = true;
    controller->destroy();
    EXPECT_EQ(controller->vm(), nullptr);
    EXPECT_EQ(controller->window(), nullptr);
    controller->destroy();
    scheduler.advance(1);
    EXPECT_EQ(controller->vm(), nullptr);
}

TEST_F(PanelWindowTest, CtrlKTogglesQuickSearchOnlyWhileOpen)
{
    NotchWindow* window = controller->window();
    NotchViewModel* vm = controller->vm();
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(vm->contentType(), Content::normal);

    vm->notchOpen(NotchViewModel::OpenReason::hotkey);
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(vm->contentType(), Content::search);
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(window, Qt::Key_K);
    EXPECT_EQ(vm->contentType(), Content::search);
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(vm->contentType(), Content::normal);

    services.onboarding().setPresented(true);
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(vm->contentType(), Content::normal);
}

TEST_F(PanelWindowTest, ClickTakesTheFocusAndClosingGivesItBack)
{
    NotchWindow* window = controller->window();
    NotchViewModel* vm = controller->vm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QPoint onNotch = inWindow(vm->deviceNotchRect()).center();
    QTest::mousePress(window, Qt::LeftButton, {}, onNotch);
    QTest::mouseRelease(window, Qt::LeftButton, {}, onNotch);
    EXPECT_EQ(windowSystem.remembered, 1);
    EXPECT_FALSE(window->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_TRUE(vm->isPanelKey());

    vm->notchOpen(NotchViewModel::OpenReason::click);
    vm->notchClose();
    EXPECT_EQ(windowSystem.restored, 1);
    EXPECT_TRUE(window->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    vm->notchClose(); // closed again: nothing to hand back
    EXPECT_EQ(windowSystem.restored, 1);
}

// The window system tells whether another window (a full-screen one) covers the notch: then the
// pointer resting on the notch and a file dragged onto it leave the panel closed, out of sight
// as it is; the hot key opens it all the same.
TEST_F(PanelWindowTest, HoverAndADragDoNotOpenThePanelWhileAnotherWindowCoversTheNotch)
{
    NotchWindow* window = controller->window();
    NotchViewModel* vm = controller->vm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    scheduler.advance(NotchWindowController::bootDelay);
    const QRectF notch = vm->deviceNotchRect();
    const QPointF away(screen->geometry().center().x(), screen->geometry().bottom() - 10);
    auto moveTo = [&](QPointF point) {
        pointer.position = point;
        input.moveTo(point);
    };
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/report.pdf"))});

    for (const bool covered : {true, false}) {
        SCOPED_TRACE(covered ? "covered" : "not covered");
        windowSystem.covered = covered;
        windowSystem.coverAsked.clear();

        moveTo(notch.center());
        scheduler.advance(vm->hoverDelay());
        EXPECT_EQ(vm->status() == Status::opened, !covered) << "hover";
        EXPECT_EQ(windowSystem.coverAsked, QList<QRect>{notch.toAlignedRect()}) << "asked about the notch, once";
        vm->notchClose();
        moveTo(away);

        QDragEnterEvent enter(inWindow(notch).center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        EXPECT_EQ(vm->status() == Status::opened, !covered) << "a drag";
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(window, &leave);
        vm->notchClose();

        vm->notchOpen(NotchViewModel::OpenReason::hotkey);
        EXPECT_EQ(vm->status(), Status::opened) << "the hot key";
        vm->notchClose();
    }
}

TEST(NotchWindowDrops, MoveBecomesCopyOrIsRefused)
{
    const struct {
        Qt::DropAction chosen;
        Qt::DropActions possible;
        Qt::DropAction result;
    } cases[] = {
        {Qt::CopyAction, Qt::CopyAction | Qt::MoveAction, Qt::CopyAction},
        {Qt::LinkAction, Qt::LinkAction | Qt::MoveAction, Qt::LinkAction},
        {Qt::MoveAction, Qt::CopyAction | Qt::MoveAction, Qt::CopyAction},
        {Qt::MoveAction, Qt::MoveAction, Qt::IgnoreAction},
        {Qt::MoveAction, Qt::MoveAction | Qt::LinkAction, Qt::IgnoreAction},
        {Qt::TargetMoveAction, Qt::CopyAction | Qt::TargetMoveAction, Qt::CopyAction},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NotchWindow::safeDropAction(c.chosen, c.possible), c.result)
            << c.chosen << " of " << c.possible.toInt();
}

TEST(NotchWindowDrops, ADropTargetAskingToMoveGetsACopy)
{
    FakePanelWindowSystem windowSystem;
    NotchWindow window(QGuiApplication::primaryScreen(), QRect(0, 0, 300, 200), windowSystem);
    window.setSource(QUrl::fromLocalFile(QStringLiteral(QUILLMAREN_TEST_DATA "/notch/MoveDropTarget.qml")));
    ASSERT_NE(window.rootObject(), nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/report.pdf"))});
    const QPointF at(150, 100);
    for (const Qt::DropActions possible : {Qt::DropActions(Qt::CopyAction | Qt::MoveAction), Qt::DropActions(Qt::MoveAction)}) {
        SCOPED_TRACE(possible.toInt());
        const bool canCopy = possible.testFlag(Qt::CopyAction);
        QDragEnterEvent enter(at.toPoint(), possible, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &enter);
        EXPECT_EQ(enter.isAccepted(), canCopy);
        EXPECT_EQ(enter.dropAction(), canCopy ? Qt::CopyAction : Qt::IgnoreAction);

        QDropEvent drop(at, possible, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &drop);
        EXPECT_EQ(drop.isAccepted(), canCopy);
        EXPECT_EQ(drop.dropAction(), canCopy ? Qt::CopyAction : Qt::IgnoreAction);
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(&window, &leave);
    }
}

TEST(NotchWindowEditing, TextIsEditedWhileAFieldOfThePanelHasTheFocus)
{
    EXPECT_FALSE(NotchWindow::panelIsEditingText()); // no panel window at all

    FakePanelWindowSystem windowSystem;
    NotchWindow window(QGuiApplication::primaryScreen(), QRect(0, 0, 300, 200), windowSystem);
    window.setSource(QUrl::fromLocalFile(QStringLiteral(QUILLMAREN_TEST_DATA "/notch/TextFieldPanel.qml")));
    ASSERT_NE(window.rootObject(), nullptr);
    window.show();
    window.makeKey();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(NotchWindow::panelIsEditingText());

    auto* plain = window.rootObject()->findChild<QQuickItem*>(QStringLiteral("plain"));
    ASSERT_NE(plain, nullptr);
    plain->forceActiveFocus();
    EXPECT_FALSE(NotchWindow::panelIsEditingText());
}

// Another program's drag opens the closed panel as its pointer enters the drop zone: the closed
// body grown by the drop margin at the top centre, where the window itself takes no pointer
// beside and below the notch. A button held without a drag, or a drag outside the zone, does not.
TEST_F(PanelWindowTest, AnotherProgramsDragOpensThePanelInTheDropZoneAroundTheNotch)
{
    NotchViewModel* vm = controller->vm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->window()));
    scheduler.advance(NotchWindowController::bootDelay);
    controller->followDrags(&input);
    const QRectF notch = vm->deviceNotchRect();
    const double margin = vm->dropDetectorRange();
    const struct {
        const char* where;
        QPointF point;
        bool dragging;
        bool opens;
    } cases[] = {
        {"below the notch, in the margin", {notch.center().x(), notch.bottom() + margin - 2}, true, true},
        {"beside the notch, in the margin", {notch.left() - margin / 2 + 4, notch.center().y()}, true, true},
        {"past the margin below", {notch.center().x(), notch.bottom() + margin + 2}, true, false},
        {"past the margin beside", {notch.left() - margin / 2 - 2, notch.center().y()}, true, false},
        {"in the margin with the button held but no drag", {notch.center().x(), notch.bottom() + 4}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        ASSERT_EQ(vm->status(), Status::closed);
        input.buttonHeld = true;
        input.location = QPointF(notch.center().x(), notch.bottom() + 300); // the drag starts far away
        input.setDragging(c.dragging);
        EXPECT_EQ(vm->status(), Status::closed);
        input.location = c.point;
        emit input.leftButtonDragged();
        EXPECT_EQ(vm->status() == Status::opened, c.opens);
        if (c.opens) {
            EXPECT_EQ(vm->openReason(), NotchViewModel::OpenReason::drag);
        }
        input.buttonHeld = false;
        input.setDragging(false);
        vm->notchClose();
    }
}

// Another program's drag that opened the panel and leaves its window elsewhere closes it, whichever
// drop target of the page held it last; over the panel, or pinned, it stays.
TEST_F(PanelWindowTest, AnotherProgramsDragLeavingThePanelElsewhereClosesIt)
{
    NotchWindow* window = controller->window();
    NotchViewModel* vm = controller->vm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    scheduler.advance(NotchWindowController::bootDelay);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/report.pdf"))});
    const QRectF notch = vm->deviceNotchRect();
    const struct {
        const char* where;
        bool pinned;
        QPoint leavesAt;
        bool closes;
    } cases[] = {
        {"elsewhere", false, screen->geometry().bottomLeft() + QPoint(40, -40), true},
        {"elsewhere, pinned", true, screen->geometry().bottomLeft() + QPoint(40, -40), false},
        {"over the panel", false, vm->openedPanelRect().center().toPoint(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        vm->setPinned(c.pinned);
        QDragEnterEvent enter(inWindow(notch).center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        ASSERT_EQ(vm->status(), Status::opened);
        // On over the page, then out of the window.
        for (const QPointF at : {vm->openedPanelRect().center(), vm->openedPanelRect().bottomLeft() + QPointF(30, -30)}) {
            QDragMoveEvent move(inWindow(QRectF(at, QSizeF(1, 1))).topLeft(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &move);
        }
        QCursor::setPos(screen, c.leavesAt);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QCursor::pos(screen) == c.leavesAt; }));
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(window, &leave);
        EXPECT_EQ(vm->status() == Status::closed, c.closes);
        vm->setPinned(false);
        vm->notchClose();
    }
}
