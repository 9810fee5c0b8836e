#include "FakeGlobalInput.hpp"
#include "FakeNotchServices.hpp"
#include "FakePanelWindowSystem.hpp"
#include "FakePointerState.hpp"
#include "ManualScheduler.hpp"
#include "notch/NotchViewModel.hpp"
#include "notch/NotchWindowController.hpp"
#include "platform/linux/X11GlobalInput.hpp"
#include "shell/EventMonitors.hpp"
#include "TemporaryHome.hpp"
#include "TestPanel.hpp"
#include "XTestDriver.hpp"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QScreen>
#include <QQmlComponent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {
// Waits (for X events, not for a delay) until `spy` has seen `count` signals.
bool waitForCount(QSignalSpy& spy, int count)
{
    while (spy.count() < count) {
        if (!spy.wait(5000))
            return spy.count() >= count;
    }
    return true;
}

// Counts the key presses that reach an object after the application's filters.
class KeyCounter : public QObject {
public:
    int presses = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++presses;
        return false;
    }
};
} // namespace

TEST(EventMonitors, StartsAtTheOriginWithOptionUpAndRepeatsEveryEvent)
{
    FakeGlobalInput input;
    EventMonitors monitors(&input);
    EXPECT_EQ(monitors.mouseLocation(), QPointF(0, 0));
    EXPECT_FALSE(monitors.optionKeyPress());

    QSignalSpy moves(&monitors, &EventMonitors::mouseLocationChanged);
    QSignalSpy option(&monitors, &EventMonitors::optionKeyPressChanged);
    input.moveTo({10, 20});
    input.moveTo({10, 20});
    emit input.modifiersChanged(false);
    emit input.modifiersChanged(false);
    ASSERT_EQ(moves.count(), 2);
    EXPECT_EQ(moves.at(1).at(0).toPointF(), QPointF(10, 20));
    EXPECT_EQ(monitors.mouseLocation(), QPointF(10, 20));
    EXPECT_EQ(option.count(), 2);
}

// Our windows' Enter and Leave publish a move where the pointer went (a warp makes no raw motion),
// but not where a window changed its shape under a pointer that stayed put: the panel growing
// shorter as it moves to another page must not count as the pointer leaving it.
TEST(EventMonitorsX11, OurWindowsEnterAndLeaveCountOnlyWhereThePointerMoved)
{
    FakeGlobalInput input;
    EventMonitors monitors(&input);
    QWindow window;
    const auto pointerAt = [](QPoint at) {
        QCursor::setPos(at);
        return QTest::qWaitFor([&] { return QCursor::pos() == at; }, 5000);
    };
    ASSERT_TRUE(pointerAt({300, 400}));
    input.moveTo({300, 400});
    QSignalSpy moves(&monitors, &EventMonitors::mouseLocationChanged);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&window, &leave);
    EXPECT_EQ(moves.count(), 0) << "the pointer stayed put";

    ASSERT_TRUE(pointerAt({320, 410}));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&window, &enter);
    ASSERT_EQ(moves.count(), 1) << "warped";
    EXPECT_EQ(moves.at(0).at(0).toPointF(), QPointF(320, 410));

    // With the left button held (pressed where Qt saw no press: the pointer then enters our window
    // with the button down, and Qt reports its moves with none) nothing is a move.
    input.buttonHeld = true;
    ASSERT_TRUE(pointerAt({340, 420}));
    QCoreApplication::sendEvent(&window, &enter);
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 20), QPointF(340, 420), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
    EXPECT_EQ(moves.count(), 1) << "a drag, not a move";
    input.buttonHeld = false;
    QCoreApplication::sendEvent(&window, &move);
    EXPECT_EQ(moves.count(), 2) << "released, it moves again";
}

TEST(EventMonitorsX11, PublishesPointerButtonsAndAltFromAnyApplication)
{
    XTestDriver driver;
    if (!driver.isAvailable())
        GTEST_SKIP() << "no X server with XTEST";
    auto input = X11GlobalInput::create();
    ASSERT_TRUE(input);
    EventMonitors monitors(input.get());
    QSignalSpy moves(&monitors, &EventMonitors::mouseLocationChanged);
    QSignalSpy downs(&monitors, &EventMonitors::mouseDown);
    QSignalSpy drags(&monitors, &EventMonitors::mouseDraggingFile);
    QSignalSpy option(&monitors, &EventMonitors::optionKeyPressChanged);

    driver.moveTo(1, 1); // so the next move is a move wherever an earlier test left the pointer
    driver.moveTo(321, 123);
    ASSERT_TRUE(waitForCount(moves, 1));
    EXPECT_EQ(monitors.mouseLocation(), QPointF(321, 123));

    driver.pressButton(1);
    ASSERT_TRUE(waitForCount(downs, 1));
    EXPECT_TRUE(input->leftButtonHeld());
    const int movesBeforeDrag = moves.count();
    driver.moveTo(340, 140);
    ASSERT_TRUE(waitForCount(drags, 1));
    driver.releaseButton(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !input->leftButtonHeld(); }, 5000));
    // A drag is not a plain move.
    EXPECT_EQ(moves.count(), movesBeforeDrag);

    // A right-button press is not a left-button press.
    driver.pressButton(3);
    driver.releaseButton(3);
    driver.moveTo(350, 150);
    ASSERT_TRUE(waitForCount(moves, movesBeforeDrag + 1));
    EXPECT_EQ(downs.count(), 1);

    driver.pressKey(XTestDriver::altL);
    ASSERT_TRUE(waitForCount(option, 1));
    EXPECT_TRUE(option.last().at(0).toBool());
    EXPECT_TRUE(monitors.optionKeyPress());
    driver.releaseKey(XTestDriver::altL);
    ASSERT_TRUE(waitForCount(option, 2));
    EXPECT_FALSE(option.last().at(0).toBool());

    // Shift without Alt: false, twice.
    driver.tap({XTestDriver::shiftL});
    ASSERT_TRUE(waitForCount(option, 4));
    EXPECT_FALSE(option.at(2).at(0).toBool());
    EXPECT_FALSE(option.at(3).at(0).toBool());
}

TEST(EventMonitorsX11, EscapeLeavesQuickSearchAndIsPublishedEverywhereElse)
{
    TemporaryHome home;
    ManualScheduler scheduler;
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    TestServices container;
    FakeNotchServices services(container.services.get());
    FakePointerState pointer;
    FakePanelWindowSystem windowSystem;
    NotchEnvironment environment;
    environment.services = &services;
    environment.scheduler = &scheduler;
    environment.clock = &scheduler;
    environment.pointer = &pointer;
    NotchWindowController controller(screen, screen->geometry(), std::move(environment), windowSystem);
    ASSERT_NE(controller.window(), nullptr);
    NotchViewModel* vm = controller.vm();

    EventMonitors monitors(nullptr);
    monitors.setEscapeFilter(&NotchWindowController::handleEscape);
    QSignalSpy escapes(&monitors, &EventMonitors::escapeKey);
    KeyCounter panelKeys;
    controller.window()->installEventFilter(&panelKeys);

    struct Case {
        NotchViewModel::ContentType content;
        bool consumed;
    };
    const Case cases[] = {
        {NotchViewModel::ContentType::search, true},
        {NotchViewModel::ContentType::normal, false},
        {NotchViewModel::ContentType::menu, false},
        {NotchViewModel::ContentType::settings, false},
        {NotchViewModel::ContentType::tools, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.content));
        vm->setContentType(c.content);
        const int escapesBefore = escapes.count();
        const int keysBefore = panelKeys.presses;
        QTest::keyPress(controller.window(), Qt::Key_Escape);
        EXPECT_EQ(vm->contentType(), c.consumed ? NotchViewModel::ContentType::normal : c.content);
        EXPECT_EQ(escapes.count() - escapesBefore, c.consumed ? 0 : 1);
        EXPECT_EQ(panelKeys.presses - keysBefore, c.consumed ? 0 : 1);
    }

    // A menu open over the panel, with the keyboard focus, takes its own Escape: it closes, the
    // panel hears nothing; the next Escape is the panel's again.
    controller.window()->makeKey();
    ASSERT_TRUE(QTest::qWaitForWindowActive(controller.window()));
    vm->setContentType(NotchViewModel::ContentType::normal);
    QQmlComponent component(controller.window()->engine());
    component.setData("import QtQuick.Templates as T\nT.Menu { T.MenuItem { text: \"One\" } }", QUrl());
    std::unique_ptr<QObject> menu(component.create());
    ASSERT_TRUE(menu) << component.errorString().toStdString();
    menu->setProperty("parent", QVariant::fromValue(controller.window()->contentItem()));
    QMetaObject::invokeMethod(menu.get(), "open");
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->property("opened").toBool(); }, 5000));
    {
        const int escapesBefore = escapes.count();
        QTest::keyPress(controller.window(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->property("visible").toBool(); }, 5000));
        EXPECT_EQ(escapes.count(), escapesBefore) << "the menu's Escape reached the panel";
        QTest::keyPress(controller.window(), Qt::Key_Escape);
        EXPECT_EQ(escapes.count(), escapesBefore + 1);
    }

    // A menu in a window of its own (a shelf tile's, the share picker's) takes its Escape too: it
    // closes, the panel stays.
    {
        QMenu tileMenu;
        tileMenu.addAction(QStringLiteral("Open"));
        tileMenu.popup(screen->geometry().center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tileMenu));
        const int escapesBefore = escapes.count();
        QTest::keyPress(tileMenu.windowHandle(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !tileMenu.isVisible(); }, 5000));
        EXPECT_EQ(escapes.count(), escapesBefore) << "the menu's Escape reached the panel";
    }

    // Another window of ours: published and delivered. Other keys: nothing.
    QWindow other;
    KeyCounter otherKeys;
    other.installEventFilter(&otherKeys);
    const int before = escapes.count();
    QTest::keyPress(&other, Qt::Key_Escape);
    EXPECT_EQ(escapes.count(), before + 1);
    EXPECT_EQ(otherKeys.presses, 1);
    vm->setContentType(NotchViewModel::ContentType::search);
    QTest::keyPress(controller.window(), Qt::Key_A);
    EXPECT_EQ(escapes.count(), before + 1);
    EXPECT_EQ(vm->contentType(), NotchViewModel::ContentType::search);
}
