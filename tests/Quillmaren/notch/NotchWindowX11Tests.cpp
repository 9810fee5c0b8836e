#include "FakeNotchServices.hpp"
#include "ManualScheduler.hpp"
#include "notch/NotchWindowController.hpp"
#include "platform/linux/X11GlobalInput.hpp"
#include "platform/linux/X11PanelWindowSystem.hpp"
#include "platform/linux/X11PointerState.hpp"
#include "platform/PanelWindowSystem.hpp"
#include "platform/PointerState.hpp"
#include "shell/EventMonitors.hpp"
#include "storage/PersistWriter.hpp"
#include "TemporaryHome.hpp"
#include "TestPanel.hpp"
#include "QuickItems.hpp"
#include "XTestDriver.hpp"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTranslator>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <cstring>

namespace {

xcb_connection_t* qtConnection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

QList<uint32_t> property(xcb_connection_t* c, xcb_window_t window, const char* name, xcb_atom_t type)
{
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom(c, name), type, 0, 64), nullptr);
    QList<uint32_t> values;
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            values << data[i];
    }
    std::free(reply);
    return values;
}

// The window's bounding shape as the X server keeps it (window coordinates, device pixels).
QRegion boundingShape(xcb_connection_t* c, xcb_window_t window)
{
    const xcb_xfixes_region_t region = xcb_generate_id(c);
    xcb_xfixes_create_region_from_window(c, region, window, 0 /* bounding */);
    xcb_xfixes_fetch_region_reply_t* reply = xcb_xfixes_fetch_region_reply(c, xcb_xfixes_fetch_region(c, region), nullptr);
    QRegion shape;
    if (reply) {
        const xcb_rectangle_t* rects = xcb_xfixes_fetch_region_rectangles(reply);
        for (int i = 0; i < xcb_xfixes_fetch_region_rectangles_length(reply); ++i)
            shape += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
    }
    std::free(reply);
    xcb_xfixes_destroy_region(c, region);
    return shape;
}

// Plays a compositing manager: a window of the caller's owns the manager selection of the screen.
// Destroying the window ends it, as a killed manager's does.
xcb_window_t playCompositor(xcb_connection_t* c)
{
    const xcb_window_t manager = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, manager, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, 0, 0, 1,
                      1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(c, manager, atom(c, "_NET_WM_CM_S0"), XCB_CURRENT_TIME);
    xcb_flush(c);
    return manager;
}

// Another X client beside the panel: another program's windows, or a played window manager. It
// stands for its connection in xcb calls, and disconnects (after a last round trip) when it goes.
class OtherClient {
public:
    OtherClient() : m_c(xcb_connect(nullptr, nullptr))
    {
        if (connected())
            root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    }
    ~OtherClient()
    {
        roundTrip();
        xcb_disconnect(m_c);
    }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;
    operator xcb_connection_t*() const { return m_c; }

    bool connected() const { return xcb_connection_has_error(m_c) == 0; }
    // A top-level window at `rect`, not mapped yet.
    xcb_window_t window(const QRect& rect, uint16_t windowClass = XCB_WINDOW_CLASS_INPUT_OUTPUT,
                        bool overrideRedirect = false) const
    {
        const xcb_window_t window = xcb_generate_id(m_c);
        const uint32_t redirect = overrideRedirect ? 1 : 0;
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, window, root, static_cast<int16_t>(rect.x()),
                          static_cast<int16_t>(rect.y()), static_cast<uint16_t>(rect.width()),
                          static_cast<uint16_t>(rect.height()), 0, windowClass, XCB_COPY_FROM_PARENT,
                          XCB_CW_OVERRIDE_REDIRECT, &redirect);
        return window;
    }
    // An override-redirect window at `rect` whose instance and class are `name`, not mapped yet:
    // a frame as i3 makes them ("i3-frame"), a screen locker's.
    xcb_window_t unmanaged(const QRect& rect, const QByteArray& name) const
    {
        const xcb_window_t made = window(rect, XCB_WINDOW_CLASS_INPUT_OUTPUT, true);
        const QByteArray both = name + '\0' + name + '\0';
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, made, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            static_cast<uint32_t>(both.size()), both.constData());
        return made;
    }
    // Where `window` lies among the root's children, bottom to top; -1 when it is not one.
    long place(xcb_window_t window) const
    {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, root), nullptr);
        const xcb_window_t* children = xcb_query_tree_children(tree);
        const int count = xcb_query_tree_children_length(tree);
        const long at = std::find(children, children + count, window) - children;
        std::free(tree);
        return at < count ? at : -1;
    }
    // Sends what is queued and waits until the server has handled it.
    void roundTrip() const { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }
    // Gives `window` the keyboard, as a program or a window manager does; an error (a window not
    // mapped yet) is dropped.
    void focus(xcb_window_t window) const
    {
        std::free(xcb_request_check(
            m_c, xcb_set_input_focus_checked(m_c, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME)));
    }
    xcb_window_t focused() const
    {
        xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr);
        const xcb_window_t window = focus ? focus->focus : XCB_NONE;
        std::free(focus);
        return window;
    }

    xcb_window_t root = XCB_NONE;

private:
    xcb_connection_t* m_c;
};

// A window manager as the panel looks for one: the root's _NET_SUPPORTING_WM_CHECK names a window
// that carries the manager's name. Gone with this object.
class StandInManager {
public:
    explicit StandInManager(const OtherClient& other)
        : m_other(other), m_check(other.window({0, 0, 1, 1}, XCB_WINDOW_CLASS_INPUT_ONLY)),
          m_supportingCheck(atom(other, "_NET_SUPPORTING_WM_CHECK"))
    {
        xcb_change_property(other, XCB_PROP_MODE_REPLACE, other.root, m_supportingCheck, XCB_ATOM_WINDOW, 32, 1, &m_check);
    }
    ~StandInManager()
    {
        xcb_delete_property(m_other, m_other.root, m_supportingCheck);
        xcb_destroy_window(m_other, m_check);
        m_other.roundTrip();
    }
    StandInManager(const StandInManager&) = delete;
    StandInManager& operator=(const StandInManager&) = delete;

    void name(const char* name) const
    {
        xcb_change_property(m_other, XCB_PROP_MODE_REPLACE, m_check, atom(m_other, "_NET_WM_NAME"),
                            atom(m_other, "UTF8_STRING"), 8, static_cast<uint32_t>(std::strlen(name)), name);
        m_other.roundTrip();
    }

private:
    const OtherClient& m_other;
    xcb_window_t m_check;
    xcb_atom_t m_supportingCheck;
};

// Counts the left-button presses a window receives.
class PressCounter : public QObject {
public:
    int presses = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        return false;
    }
};

// The panel over the real X server: real pointer input and window system, virtual time.
class PanelX11Test : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_NE(qtConnection(), nullptr) << "needs the xcb platform";
        ASSERT_TRUE(driver.isAvailable());
        screen = QGuiApplication::primaryScreen();
        input = X11GlobalInput::create();
        ASSERT_NE(input, nullptr);
        monitors = std::make_unique<EventMonitors>(input.get());
        display = screen->geometry();
        driver.moveTo(display.x() + 10, display.bottom() - 10);
    }

    void TearDown() override
    {
        controller.reset();
        PersistWriter::shared().flush();
    }

    void build()
    {
        controller = makePanel(windowSystem);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->window()));
        scheduler.advance(NotchWindowController::bootDelay);
    }

    // A panel over the top of the display with the fixture's services and the given window system.
    std::unique_ptr<NotchWindowController> makePanel(PanelWindowSystem& system)
    {
        NotchEnvironment environment;
        environment.services = &services;
        environment.scheduler = &scheduler;
        environment.clock = &scheduler;
        environment.monitors = monitors.get();
        environment.pointer = &pointer;
        const QRect frame(display.x(), display.y(), display.width(), std::min(display.height(), 640));
        return std::make_unique<NotchWindowController>(screen, frame, std::move(environment), system);
    }

    QPoint notchCentre() const { return controller->vm()->deviceNotchRect().center().toPoint(); }
    // Gives `window` of `other` the keyboard, off the panel, then opens the panel by the hot key.
    void openByHotKeyFrom(const OtherClient& other, xcb_window_t window)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] {
            other.focus(window);
            return other.focused() == window && !controller->window()->isActive();
        }, 5000));
        controller->vm()->notchOpen(NotchViewModel::OpenReason::hotkey);
        controller->window()->makeKey();
    }
    // Whether the panel window's bounding shape, as the X server keeps it, holds `global`.
    bool inShape(QPointF global) const
    {
        const auto window = static_cast<xcb_window_t>(controller->window()->winId());
        const QPointF origin(controller->window()->position());
        const qreal ratio = controller->window()->devicePixelRatio();
        return boundingShape(qtConnection(), window).contains(((global - origin) * ratio).toPoint());
    }

    TemporaryHome home;
    XTestDriver driver;
    ManualScheduler scheduler;
    std::unique_ptr<X11GlobalInput> input;
    X11PointerState pointer;
    X11PanelWindowSystem windowSystem;
    std::unique_ptr<EventMonitors> monitors;
    TestServices container;
    FakeNotchServices services{container.services.get()};
    QScreen* screen = nullptr;
    QRect display;
    std::unique_ptr<NotchWindowController> controller;
};

} // namespace

TEST_F(PanelX11Test, PanelSpansTheTopOfTheDisplayWithoutTaskbarOrPagerEntryOnEveryDesktop)
{
    build();
    EXPECT_EQ(controller->window()->geometry(),
              QRect(display.x(), display.y(), display.width(), std::min(display.height(), 640)));
    const QRectF notch = controller->vm()->deviceNotchRect();
    EXPECT_EQ(notch.width(), 180);
    EXPECT_EQ(notch.top(), display.top());
    EXPECT_EQ(notch.center().x(), display.x() + display.width() / 2.0);
    xcb_connection_t* c = qtConnection();
    const auto window = static_cast<xcb_window_t>(controller->window()->winId());
    const QList<uint32_t> states = property(c, window, "_NET_WM_STATE", XCB_ATOM_ATOM);
    EXPECT_TRUE(states.contains(atom(c, "_NET_WM_STATE_SKIP_TASKBAR")));
    EXPECT_TRUE(states.contains(atom(c, "_NET_WM_STATE_SKIP_PAGER")));
    EXPECT_TRUE(states.contains(atom(c, "_NET_WM_STATE_ABOVE")));
    EXPECT_EQ(property(c, window, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL), QList<uint32_t>{0xFFFFFFFF});
}

TEST_F(PanelX11Test, CompositingManagersAreToldItIsAPanelWithoutAShadowOfTheirOwn)
{
    build();
    xcb_connection_t* c = qtConnection();
    const auto window = static_cast<xcb_window_t>(controller->window()->winId());
    auto dockFirst = [&] {
        const QList<uint32_t> types = property(c, window, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM);
        return !types.isEmpty() && types.first() == atom(c, "_NET_WM_WINDOW_TYPE_DOCK");
    };
    EXPECT_TRUE(dockFirst());
    EXPECT_EQ(property(c, window, "_COMPTON_SHADOW", XCB_ATOM_CARDINAL), QList<uint32_t>{0});
    // Taking and giving back the focus changes the window's flags, and Qt writes the types again.
    controller->window()->makeKey();
    controller->window()->resignKey();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dockFirst());
}

// Under i3, which gives every dock window a bar area as tall as the window, the panel is left to
// itself (override-redirect) and keeps above the frames i3 maps after it, but below a window
// that shows full screen unless it has the keyboard; under other window managers it is a dock.
TEST_F(PanelX11Test, UnderAWindowManagerThatReservesRoomForDocksThePanelStacksItself)
{
    const OtherClient other;
    ASSERT_TRUE(other.connected());
    const xcb_window_t root = other.root;
    const StandInManager manager(other);
    // A frame as i3 makes them: override-redirect, class "i3-frame", the whole display.
    const xcb_window_t frame = other.unmanaged(display, "i3-frame");
    const auto cleanUp = qScopeGuard([&] {
        xcb_delete_property(other, root, atom(other, "_NET_ACTIVE_WINDOW"));
        xcb_destroy_window(other, frame);
    });
    const auto panelAboveFrame = [&](xcb_window_t panel) { return other.place(panel) > other.place(frame); };

    for (const bool i3 : {false, true}) {
        SCOPED_TRACE(i3 ? "i3" : "Openbox");
        manager.name(i3 ? "i3" : "Openbox");
        X11PanelWindowSystem system;
        const std::unique_ptr<NotchWindowController> panel = makePanel(system);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel->window()));
        const auto window = static_cast<xcb_window_t>(panel->window()->winId());
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(other, xcb_get_window_attributes(other, window), nullptr);
        ASSERT_NE(attributes, nullptr);
        EXPECT_EQ(bool(attributes->override_redirect), i3);
        std::free(attributes);
        const QList<uint32_t> types = property(other, window, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM);
        EXPECT_EQ(!types.isEmpty() && types.first() == atom(other, "_NET_WM_WINDOW_TYPE_DOCK"), !i3);
        if (!i3)
            continue;
        EXPECT_EQ(property(other, window, "_COMPTON_SHADOW", XCB_ATOM_CARDINAL), QList<uint32_t>{0});

        // A frame mapped over it: the panel comes back on top.
        xcb_map_window(other, frame);
        xcb_flush(other);
        EXPECT_TRUE(QTest::qWaitFor([&] { return panelAboveFrame(window); }, 3000));

        // The frame's window shows full screen and is active: the panel goes below it, and over it
        // again while it has the keyboard.
        const xcb_atom_t fullScreen = atom(other, "_NET_WM_STATE_FULLSCREEN");
        xcb_change_property(other, XCB_PROP_MODE_REPLACE, frame, atom(other, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1,
                            &fullScreen);
        xcb_change_property(other, XCB_PROP_MODE_REPLACE, root, atom(other, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 32,
                            1, &frame);
        const uint32_t raise = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(other, frame, XCB_CONFIG_WINDOW_STACK_MODE, &raise);
        xcb_flush(other);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !panelAboveFrame(window); }, 3000));
        QTest::qWait(300);
        EXPECT_FALSE(panelAboveFrame(window)) << "it stays below";
        panel->window()->makeKey();
        EXPECT_TRUE(QTest::qWaitFor([&] { return panelAboveFrame(window); }, 3000));
        panel->window()->resignKey();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !panelAboveFrame(window); }, 3000));

        // A press on the window it took the keyboard from: i3 takes that window for the focused
        // one and changes nothing, so the panel hands the keyboard back itself.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->window()->isActive(); }, 3000));
        panel->window()->makeKey();
        ASSERT_TRUE(QTest::qWaitFor([&] { return other.focused() == window; }, 3000));
        driver.moveTo(display.x() + 20, display.bottom() - 20);
        QTest::qWait(100);
        panel->window()->resignKeyToPress();
        EXPECT_TRUE(QTest::qWaitFor([&] { return other.focused() == frame; }, 3000));
        xcb_unmap_window(other, frame);
        xcb_flush(other);
    }
}

// A screen locker's window (override-redirect, over everything) stays over the panel that stacks
// itself: frames mapped or raised after it under i3, and the hot key, raised the panel over every
// window, the locker's too, and the user's clips showed over the locked screen.
TEST_F(PanelX11Test, ThePanelThatStacksItselfStaysBelowAScreenLocker)
{
    const OtherClient other;
    ASSERT_TRUE(other.connected());
    const StandInManager manager(other);
    manager.name("i3");
    const xcb_window_t frame = other.unmanaged(display, "i3-frame");
    const xcb_window_t locker = other.unmanaged(display, "i3lock");
    const auto cleanUp = qScopeGuard([&] {
        xcb_destroy_window(other, locker);
        xcb_destroy_window(other, frame);
    });
    const auto place = [&](xcb_window_t window) { return other.place(window); };

    X11PanelWindowSystem system;
    const std::unique_ptr<NotchWindowController> panel = makePanel(system);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel->window()));
    const auto window = static_cast<xcb_window_t>(panel->window()->winId());
    xcb_map_window(other, frame);
    xcb_flush(other);
    ASSERT_TRUE(QTest::qWaitFor([&] { return place(window) > place(frame); }, 3000));

    // The screen locks; a window comes up behind the locker (a frame raised): the panel goes over
    // the frame, not over the locker.
    xcb_map_window(other, locker);
    other.roundTrip();
    const uint32_t below[] = {locker, XCB_STACK_MODE_BELOW};
    xcb_configure_window(other, frame, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, below);
    xcb_flush(other);
    EXPECT_TRUE(QTest::qWaitFor([&] { return place(window) > place(frame); }, 3000));
    QTest::qWait(300);
    EXPECT_LT(place(window), place(locker));

    // Nor does the panel's opening for the keyboard take it over the locker, nor its being
    // brought to the front while open (once a second).
    panel->window()->makeKey();
    QTest::qWait(300);
    EXPECT_LT(place(window), place(locker));
    panel->window()->orderFront();
    system.bringToFront(panel->window());
    other.roundTrip();
    QTest::qWait(100);
    EXPECT_LT(place(window), place(locker));
}

// The language switched while the program runs (the restart put off): what the open panel keeps
// built turns to the new language too, not only what is built from now on.
TEST_F(PanelX11Test, ALanguageSwitchedWhileRunningReachesWhatThePanelKeepsBuilt)
{
    build();
    controller->vm()->notchOpen(NotchViewModel::OpenReason::hotkey);
    QQuickWindow* window = controller->window();
    QQuickItem* dismiss = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        dismiss = findQuickItem(window->contentItem(), "dismissTip");
        return dismiss != nullptr;
    }, 5000));
    auto* label = dismiss->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("Got it"));

    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/quillmaren_de")));
    QCoreApplication::installTranslator(&german);
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&german); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return label->property("text").toString() == QStringLiteral("Verstanden"); }, 5000))
        << label->property("text").toString().toStdString();
}

// Without a window manager the panel takes the keyboard focus when it is asked to (the hot key),
// also from a program that set the focus after the last event Qt saw: Qt's own request carries
// that older time, and the server ignores it. A window manager that is gone may have left its
// check property on the root, naming a window gone with it: none runs then either.
TEST_F(PanelX11Test, WithoutAWindowManagerThePanelTakesTheFocusFromAProgramThatTookItSince)
{
    build();
    const OtherClient other;
    ASSERT_TRUE(other.connected());
    const xcb_window_t root = other.root;
    const xcb_window_t editor = other.window({100, 400, 300, 200});
    xcb_map_window(other, editor);
    xcb_flush(other);
    const xcb_atom_t supportingCheck = atom(other, "_NET_SUPPORTING_WM_CHECK");
    // The root is shared with the tests after this one: what this one leaves there goes, and is
    // gone before the connection closes.
    const auto cleanUp = qScopeGuard([&] {
        xcb_delete_property(other, root, supportingCheck);
        xcb_destroy_window(other, editor);
    });
    NotchWindow* panel = controller->window();
    const auto panelWindow = static_cast<xcb_window_t>(panel->winId());

    const struct Case {
        const char* name;
        bool staleCheckProperty;
    } cases[] = {
        {"nothing on the root", false},
        {"the check property of a window manager that is gone", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.staleCheckProperty) {
            const xcb_window_t gone = other.window({0, 0, 1, 1}, XCB_WINDOW_CLASS_INPUT_ONLY);
            xcb_change_property(other, XCB_PROP_MODE_REPLACE, root, supportingCheck, XCB_ATOM_WINDOW, 32, 1, &gone);
            xcb_destroy_window(other, gone);
        }
        openByHotKeyFrom(other, editor);
        EXPECT_TRUE(QTest::qWaitFor([&] { return other.focused() == panelWindow; }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return panel->isActive(); }, 5000));
        panel->resignKey();
        controller->vm()->notchClose();
    }

}

TEST_F(PanelX11Test, UnderACompositorTheWindowIsCutToWhatItDrawsOnceTheShapeHasSettled)
{
    xcb_connection_t* c = qtConnection();
    const xcb_window_t manager = playCompositor(c);
    build();
    NotchViewModel* vm = controller->vm();
    const QRectF notch = vm->deviceNotchRect();
    scheduler.advance(NotchWindowController::shapeSettleDelay());

    // Closed: the notch's body with the reach of its soft shadow, nothing of the rest.
    EXPECT_TRUE(inShape({notch.center().x(), notch.bottom() + 10})) << "its shadow";
    EXPECT_FALSE(inShape({notch.center().x(), notch.bottom() + 30}));
    EXPECT_FALSE(inShape({display.left() + 10.0, display.top() + 10.0}));

    // Opened at once; closed, the opened panel keeps its room until the spring has shrunk it.
    vm->notchOpen(NotchViewModel::OpenReason::hotkey);
    const QRectF panel = vm->openedPanelRect();
    EXPECT_TRUE(inShape({panel.center().x(), panel.bottom() + 10}));
    vm->notchClose();
    EXPECT_TRUE(inShape({panel.center().x(), panel.bottom() - 10})) << "still shrinking";
    scheduler.advance(NotchWindowController::shapeSettleDelay());
    EXPECT_FALSE(inShape({panel.center().x(), panel.bottom() - 10}));
    EXPECT_TRUE(inShape({notch.center().x(), notch.center().y()}));

    xcb_destroy_window(c, manager);
    xcb_flush(c);
}

// A compositing manager that stops leaves nothing to blend the window's transparent parts: cut to
// the outline at once, or the shadow's room shows black around the notch until the panel's shape
// next changes. One that starts gets the shadow's room back.
TEST_F(PanelX11Test, ACompositorStartingOrStoppingCutsTheWindowAgainAtOnce)
{
    build();
    xcb_connection_t* c = qtConnection();
    NotchViewModel* vm = controller->vm();
    const QRectF notch = vm->deviceNotchRect();
    const QPointF shadow(notch.center().x(), notch.bottom() + 10);
    ASSERT_FALSE(inShape(shadow));
    ASSERT_FALSE(vm->isWindowBlended());

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const xcb_window_t manager = playCompositor(c);
        EXPECT_TRUE(QTest::qWaitFor([&] { return inShape(shadow) && vm->isWindowBlended(); }, 5000))
            << "the shadow's room once a compositor runs";

        xcb_destroy_window(c, manager);
        xcb_flush(c);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !inShape(shadow) && !vm->isWindowBlended(); }, 5000))
            << "cut to the outline once it stopped";
        EXPECT_TRUE(inShape({notch.center().x(), notch.center().y()}));
    }

    // Open, the same for the opened panel.
    vm->notchOpen(NotchViewModel::OpenReason::hotkey);
    scheduler.advance(NotchWindowController::shapeSettleDelay());
    const QRectF panel = vm->openedPanelRect();
    const QPointF below(panel.center().x(), panel.bottom() + 10);
    const xcb_window_t manager = playCompositor(c);
    EXPECT_TRUE(QTest::qWaitFor([&] { return inShape(below); }, 5000));
    xcb_destroy_window(c, manager);
    xcb_flush(c);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !inShape(below); }, 5000));
    EXPECT_TRUE(inShape(panel.center()));
}

TEST_F(PanelX11Test, ClickBesideTheClosedNotchReachesTheWindowBelow)
{
    QWindow below;
    below.setFlags(Qt::FramelessWindowHint);
    below.setGeometry(display.x(), display.y(), display.width(), 300);
    below.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&below));
    build();

    PressCounter belowPresses;
    PressCounter panelPresses;
    below.installEventFilter(&belowPresses);
    controller->window()->installEventFilter(&panelPresses);

    const QPoint beside = notchCentre() - QPoint(150, 0);
    driver.moveTo(beside.x(), beside.y());
    driver.pressButton(1);
    driver.releaseButton(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return belowPresses.presses == 1; }, 5000));
    EXPECT_EQ(panelPresses.presses, 0);
    EXPECT_EQ(controller->vm()->status(), NotchViewModel::Status::closed);

    driver.moveTo(notchCentre().x(), notchCentre().y());
    driver.pressButton(1);
    driver.releaseButton(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return panelPresses.presses == 1; }, 5000));
    EXPECT_EQ(belowPresses.presses, 1);
    EXPECT_EQ(controller->vm()->status(), NotchViewModel::Status::opened);
    EXPECT_EQ(controller->vm()->openReason(), NotchViewModel::OpenReason::click);
}

TEST_F(PanelX11Test, PointerOnTheNotchOpensAfterTheHoverDelayAndLeavingClosesIt)
{
    build();
    NotchViewModel* vm = controller->vm();
    driver.moveTo(notchCentre().x(), notchCentre().y());
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm->status() == NotchViewModel::Status::popping; }, 5000));
    scheduler.advance(0.15);
    EXPECT_EQ(vm->status(), NotchViewModel::Status::opened);
    EXPECT_EQ(vm->openReason(), NotchViewModel::OpenReason::hover);

    driver.moveTo(display.x() + 10, display.bottom() - 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm->isAutoClosePending(); }, 5000));
    scheduler.advance(0.3);
    EXPECT_EQ(vm->status(), NotchViewModel::Status::closed);
}

// A window stacked above the panel over the notch (as a window manager stacks a focused
// full-screen window above every panel) hides it: the pointer resting on the notch does not open
// it out of sight. Once that window is hidden or lowered below the panel, it does.
TEST_F(PanelX11Test, PointerOnANotchThatAnotherWindowCoversDoesNotOpenThePanel)
{
    build();
    NotchViewModel* vm = controller->vm();
    const QPoint away(display.x() + 10, display.bottom() - 10);
    const struct Case {
        const char* name;
        std::function<void(QWindow&)> uncover;
    } cases[] = {
        {"hidden", [](QWindow& cover) { cover.hide(); }},
        {"lowered", [](QWindow& cover) { cover.lower(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWindow cover;
        cover.setFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        cover.setGeometry(display.x(), display.y(), display.width(), 200);
        cover.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
        cover.raise();

        driver.moveTo(notchCentre().x(), notchCentre().y());
        ASSERT_TRUE(QTest::qWaitFor([&] { return vm->status() == NotchViewModel::Status::popping; }, 5000));
        scheduler.advance(1);
        EXPECT_NE(vm->status(), NotchViewModel::Status::opened) << "opened behind the window over it";
        driver.moveTo(away.x(), away.y());
        ASSERT_TRUE(QTest::qWaitFor([&] { return vm->status() == NotchViewModel::Status::closed; }, 5000));

        c.uncover(cover);
        driver.moveTo(notchCentre().x(), notchCentre().y());
        ASSERT_TRUE(QTest::qWaitFor([&] { return vm->status() == NotchViewModel::Status::popping; }, 5000));
        scheduler.advance(0.15);
        EXPECT_EQ(vm->status(), NotchViewModel::Status::opened);
        EXPECT_EQ(vm->openReason(), NotchViewModel::OpenReason::hover);
        vm->notchClose();
        driver.moveTo(away.x(), away.y());
    }
}

TEST_F(PanelX11Test, PointerWarpedByAnotherProgramPopsTheNotchToo)
{
    build();
    // xdotool and window managers warp the pointer, which makes no raw motion.
    const OtherClient other;
    ASSERT_TRUE(other.connected());
    const xcb_window_t root = other.root;
    const QPoint target = notchCentre() * controller->window()->devicePixelRatio();
    xcb_warp_pointer(other, XCB_NONE, root, 0, 0, 0, 0, static_cast<int16_t>(target.x()),
                     static_cast<int16_t>(target.y()));
    other.roundTrip();
    EXPECT_TRUE(QTest::qWaitFor([&] { return controller->vm()->status() == NotchViewModel::Status::popping; }, 5000));
}

// The X window managers of Wayland compositors do not keep the panel at the top of the screen:
// one floats its window in the middle (and tells it, as sway's does), another frames it and moves
// the frame (without a word to the window, as weston's does). The notch goes with the window: drawn
// at its top centre and answering the pointer there, a click on it opens the panel, a press inside
// the opened panel leaves it open and one outside closes it.
TEST_F(PanelX11Test, AWindowManagerThatMovesThePanelsWindowTakesTheNotchAlong)
{
    xcb_connection_t* c = qtConnection();
    if (!xcb_get_extension_data(c, &xcb_xfixes_id) || !xcb_get_extension_data(c, &xcb_xfixes_id)->present)
        GTEST_SKIP() << "the X server has no XFixes";
    const struct Case {
        const char* name;
        int top; // where the window's top lands on the screen
        bool framed;
    } cases[] = {
        {"floated, and told", 220, false},
        {"framed, and the frame moved", 300, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const OtherClient other;
        ASSERT_TRUE(other.connected());
        build();
        NotchViewModel* vm = controller->window() ? controller->vm() : nullptr;
        ASSERT_NE(vm, nullptr);
        const auto panel = static_cast<xcb_window_t>(controller->window()->winId());
        const QRect frame = controller->window()->geometry();
        xcb_window_t manager = XCB_NONE;
        if (test.framed) {
            manager = other.window(QRect(frame.x(), frame.y(), frame.width(), frame.height()));
            xcb_map_window(other, manager);
            xcb_reparent_window(other, panel, manager, 0, 0);
            const uint32_t y = static_cast<uint32_t>(test.top);
            xcb_configure_window(other, manager, XCB_CONFIG_WINDOW_Y, &y);
        } else {
            const uint32_t y = static_cast<uint32_t>(test.top);
            xcb_configure_window(other, panel, XCB_CONFIG_WINDOW_Y, &y);
        }
        other.roundTrip();
        // The toolkit has heard what the X server told it of the move.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        QCoreApplication::processEvents();
        // What the X server says of the window's place.
        const auto placed = [&] {
            xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
                c, xcb_translate_coordinates(c, panel, other.root, 0, 0), nullptr);
            const QPoint origin = at ? QPoint(at->dst_x, at->dst_y) : QPoint();
            std::free(at);
            return origin;
        };
        ASSERT_EQ(placed().y(), test.top);
        if (test.framed) {
            // The window is shown again in its frame (the toolkit hears that much).
            ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->window()));
        }
        scheduler.advance(NotchWindowController::shapeSettleDelay());
        QCoreApplication::processEvents();

        // Cut to the closed notch at the window's top centre, and drawn there.
        const QPoint top(frame.width() / 2, 4);
        EXPECT_TRUE(boundingShape(c, panel).contains(top)) << "the closed notch is not in the window";
        const QQuickItem* view = controller->window()->rootObject()->findChild<QQuickItem*>(QStringLiteral("notchView"));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->mapToScene({0, 0}).y(), 0);

        // Clicked there, it opens; a press inside the opened panel keeps it open.
        const QPoint notch = placed() + top;
        driver.moveTo(notch.x(), notch.y());
        driver.pressButton(1);
        driver.releaseButton(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return vm->status() == NotchViewModel::Status::opened; }, 5000));
        QCoreApplication::processEvents();
        const QPoint inside = placed() + QPoint(frame.width() / 2, 120);
        EXPECT_TRUE(boundingShape(c, panel).contains(inside - placed())) << "the opened panel is not in the window";
        driver.moveTo(inside.x(), inside.y());
        driver.pressButton(1);
        driver.releaseButton(1);
        QTest::qWait(200);
        EXPECT_EQ(vm->status(), NotchViewModel::Status::opened) << "a press inside the panel closed it";

        // A press outside it closes it.
        driver.moveTo(display.x() + 10, display.bottom() - 10);
        driver.pressButton(1);
        driver.releaseButton(1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return vm->status() == NotchViewModel::Status::closed; }, 5000));

        // The panel's window goes before the frame another client made for it.
        controller.reset();
        if (manager != XCB_NONE)
            xcb_destroy_window(other, manager);
    }
}

TEST_F(PanelX11Test, WithoutACompositorTheWindowIsCutToTheRoundedOutlineAndItsShoulders)
{
    build();
    xcb_connection_t* c = qtConnection();
    if (!xcb_get_extension_data(c, &xcb_xfixes_id) || !xcb_get_extension_data(c, &xcb_xfixes_id)->present)
        GTEST_SKIP() << "the X server has no XFixes";
    NotchViewModel* vm = controller->vm();

    // Closed: a 176 × notch-high body with radius 8, centred under the notch.
    const QRectF notch = vm->deviceNotchRect();
    const double left = notch.center().x() - 88;
    const double bottom = notch.top() + notch.height();
    EXPECT_TRUE(inShape({notch.center().x(), notch.top() + notch.height() / 2}));
    EXPECT_TRUE(inShape({left - 2, notch.top() + 0.5})) << "the left shoulder";
    EXPECT_FALSE(inShape({left - 2, notch.top() + 5})) << "under the shoulder's curve";
    EXPECT_FALSE(inShape({left + 0.5, bottom - 0.5})) << "the rounded bottom-left corner";
    EXPECT_FALSE(inShape({notch.center().x(), bottom + 2}));

    // Opened: the panel's body with radius 32.
    vm->notchOpen(NotchViewModel::OpenReason::hotkey);
    QCoreApplication::processEvents();
    const QRectF panel = vm->openedPanelRect();
    EXPECT_TRUE(inShape(panel.center()));
    EXPECT_TRUE(inShape({panel.left() - 4, panel.top() + 0.5})) << "the opened panel's left shoulder";
    EXPECT_FALSE(inShape({panel.left() + 3, panel.bottom() - 3})) << "the opened panel's rounded corner";
    EXPECT_TRUE(inShape({panel.center().x(), panel.bottom() - 3}));
}

// Where a window manager runs, a click into another window while the panel has the focus closes
// the panel and leaves the focus to that window: the manager gives it there, and a request for
// the window that had the focus before the panel would take it away again. Escape, and a click on
// the desktop (where nothing takes the focus, also where a window manager keeps an input-only
// guard window over it, as mutter does), hand it back; when that window has closed meanwhile (or
// lies on another desktop), the window stacked highest of those that show takes it. The window manager is played: its check
// window on the root, and every request to activate a window read as it arrives; like KWin, it
// gives the panel the focus only when asked on the user's behalf (as a pager asks), not as an
// application asks for itself.
TEST_F(PanelX11Test, AClickIntoAnotherWindowLeavesItTheFocusAndOnlyEscapeOrTheDesktopHandItBack)
{
    build();
    const OtherClient other;
    ASSERT_TRUE(other.connected());
    const xcb_window_t root = other.root;
    const auto makeWindow = [&](int x, int y) {
        const xcb_window_t window = other.window({x, y, 300, 200});
        xcb_map_window(other, window);
        return window;
    };
    const xcb_window_t previous = makeWindow(100, 700);
    const xcb_window_t clicked = makeWindow(700, 700);
    // mutter's guard: input only, override-redirect, the whole display, below every other window.
    const xcb_window_t guard = other.window(display, XCB_WINDOW_CLASS_INPUT_ONLY, true);
    const xcb_window_t check = other.window({0, 0, 1, 1}, XCB_WINDOW_CLASS_INPUT_ONLY);
    const xcb_atom_t supportingCheck = atom(other, "_NET_SUPPORTING_WM_CHECK");
    const xcb_atom_t activeWindow = atom(other, "_NET_ACTIVE_WINDOW");
    xcb_change_property(other, XCB_PROP_MODE_REPLACE, root, supportingCheck, XCB_ATOM_WINDOW, 32, 1, &check);
    const uint32_t listen = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(other, root, XCB_CW_EVENT_MASK, &listen);
    xcb_flush(other);
    const auto cleanUp = qScopeGuard([&] {
        const uint32_t none = 0;
        xcb_change_window_attributes(other, root, XCB_CW_EVENT_MASK, &none);
        xcb_delete_property(other, root, supportingCheck);
        xcb_delete_property(other, root, atom(other, "_NET_CLIENT_LIST_STACKING"));
        xcb_delete_property(other, root, atom(other, "_NET_CURRENT_DESKTOP"));
        for (xcb_window_t window : {previous, clicked, check, guard})
            xcb_destroy_window(other, window);
    });
    // The windows that the program asked the window manager to activate since the last call, as a
    // pager asks (on the user's behalf) or as an application does.
    struct Asked {
        QList<xcb_window_t> asPager;
        QList<xcb_window_t> asApplication;
    };
    const auto activationRequests = [&] {
        other.roundTrip();
        Asked asked;
        while (xcb_generic_event_t* event = xcb_poll_for_event(other)) {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE && message->type == activeWindow)
                (message->data.data32[0] == 2 ? asked.asPager : asked.asApplication) << message->window;
            std::free(event);
        }
        return asked;
    };
    NotchWindow* panel = controller->window();
    NotchViewModel* vm = controller->vm();

    const struct Case {
        const char* name;
        QPoint press; // none: Escape
        bool guarded; // the window manager's guard window over the desktop
        // While the panel is open, the window that had the keyboard closes, or the user goes to
        // another desktop (where the window manager keeps it mapped, as mutter does).
        enum { stays, closes, elsewhere } previousWindow;
        QList<xcb_window_t> handedTo;
    } cases[] = {
        {"Escape", {}, false, Case::stays, {previous}},
        {"a click into another window", {850, 800}, false, Case::stays, {}},
        {"a click on the desktop", {display.right() - 20, display.bottom() - 20}, false, Case::stays, {previous}},
        {"a click on the desktop under a guard window", {display.right() - 20, display.bottom() - 20}, true,
         Case::stays, {previous}},
        {"Escape after the window it came from closed", {}, false, Case::closes, {clicked}},
        {"Escape on another desktop", {}, false, Case::elsewhere, {clicked}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            other.focus(previous);
            return !panel->isActive();
        }, 5000));
        xcb_change_property(other, XCB_PROP_MODE_REPLACE, root, activeWindow, XCB_ATOM_WINDOW, 32, 1, &previous);
        if (c.guarded) {
            xcb_map_window(other, guard);
            const uint32_t lowest = XCB_STACK_MODE_BELOW;
            xcb_configure_window(other, guard, XCB_CONFIG_WINDOW_STACK_MODE, &lowest);
        }
        activationRequests();
        vm->notchOpen(NotchViewModel::OpenReason::hotkey);
        panel->makeKey();
        // The window manager gives the panel the focus it was asked for on the user's behalf.
        const auto panelWindow = static_cast<xcb_window_t>(panel->winId());
        ASSERT_TRUE(QTest::qWaitFor([&] { return activationRequests().asPager.contains(panelWindow); }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&] {
            other.focus(panelWindow);
            return panel->isActive();
        }, 5000));
        activationRequests();
        if (c.previousWindow != Case::stays) {
            if (c.previousWindow == Case::closes)
                xcb_unmap_window(other, previous);
            const uint32_t desktops[] = {0, 1}; // shown now, the previous window's
            xcb_change_property(other, XCB_PROP_MODE_REPLACE, root, atom(other, "_NET_CURRENT_DESKTOP"),
                                XCB_ATOM_CARDINAL, 32, 1, &desktops[0]);
            xcb_change_property(other, XCB_PROP_MODE_REPLACE, previous, atom(other, "_NET_WM_DESKTOP"),
                                XCB_ATOM_CARDINAL, 32, 1, &desktops[c.previousWindow == Case::elsewhere ? 1 : 0]);
            const xcb_window_t stacking[] = {clicked, previous};
            xcb_change_property(other, XCB_PROP_MODE_REPLACE, root, atom(other, "_NET_CLIENT_LIST_STACKING"),
                                XCB_ATOM_WINDOW, 32, 2, stacking);
            other.roundTrip();
        }

        if (c.press.isNull()) {
            QTest::keyClick(panel, Qt::Key_Escape);
        } else {
            driver.moveTo(c.press.x(), c.press.y());
            driver.pressButton(1);
            driver.releaseButton(1);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return vm->status() == NotchViewModel::Status::closed; }, 5000));
        EXPECT_EQ(activationRequests().asPager, c.handedTo);
        xcb_unmap_window(other, guard);
        xcb_map_window(other, previous);
    }
}

// A window manager that keeps every dock below a full-screen window (mutter) leaves a panel that
// the hot key opened out of sight while it has the keyboard: it closes again and gives the keyboard
// back, so the keys typed next do not vanish into it. A panel in sight stays open.
// The hot key pressed twice in quick succession: the panel hands the keyboard back as it closes
// and takes it again as it reopens, before the toolkit has heard that it lost it. The reopened
// panel has the keyboard (it stayed with the other window, where Escape and the typing went).
TEST_F(PanelX11Test, ReopenedBeforeTheClosingsHandBackWasHeardThePanelHasTheKeyboard)
{
    build();
    const OtherClient other;
    ASSERT_TRUE(other.connected());
    const xcb_window_t editor = other.window({100, 400, 300, 200});
    const auto cleanUp = qScopeGuard([&] { xcb_destroy_window(other, editor); });
    xcb_map_window(other, editor);
    xcb_flush(other);
    NotchWindow* panel = controller->window();
    const auto panelWindow = static_cast<xcb_window_t>(panel->winId());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        other.focus(editor);
        return other.focused() == editor && !panel->isActive();
    }, 5000));

    controller->vm()->notchOpen(NotchViewModel::OpenReason::hotkey);
    panel->makeKey();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isActive(); }, 5000));

    // Closing hands the keyboard back.
    controller->vm()->notchClose();
    controller->vm()->notchOpen(NotchViewModel::OpenReason::hotkey);
    panel->makeKey();
    QTest::qWait(300);
    EXPECT_EQ(other.focused(), panelWindow);
    EXPECT_TRUE(panel->isActive());
    controller->vm()->notchClose();
}

// On a busy start the hot key may open the panel, and close it again, before its window has come
// up: a panel closed by then takes no keyboard as it comes up (what was typed next went nowhere),
// and one still open takes it then.
TEST_F(PanelX11Test, OpenedBeforeItsWindowCameUpThePanelTakesTheKeyboardOnlyIfStillOpen)
{
    const OtherClient other;
    ASSERT_TRUE(other.connected());
    const StandInManager manager(other);
    manager.name("Openbox");
    const xcb_window_t editor = other.window({100, 400, 300, 200});
    const auto cleanUp = qScopeGuard([&] { xcb_destroy_window(other, editor); });
    xcb_map_window(other, editor);
    xcb_flush(other);
    for (const bool staysOpen : {false, true}) {
        SCOPED_TRACE(staysOpen ? "still open" : "closed again");
        ASSERT_TRUE(QTest::qWaitFor([&] {
            other.focus(editor);
            return other.focused() == editor;
        }, 5000));
        controller = makePanel(windowSystem);
        NotchWindow* panel = controller->window();
        ASSERT_FALSE(panel->isExposed()) << "the window came up at once";
        controller->vm()->notchOpen(NotchViewModel::OpenReason::hotkey);
        panel->makeKey();
        if (!staysOpen)
            controller->vm()->notchClose();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
        const auto panelWindow = static_cast<xcb_window_t>(panel->winId());
        if (staysOpen) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return other.focused() == panelWindow && panel->isActive(); }, 5000));
        } else {
            QTest::qWait(300);
            EXPECT_EQ(other.focused(), editor);
            EXPECT_FALSE(panel->isActive());
        }
        controller.reset();
    }
}

// A window manager that names no active window keeps the keyboard on a window of its own (Openbox,
// once the only window is minimised) and ignores a request to activate it: the panel closing then
// still takes the keyboard off itself instead of keeping it, closed, swallowing what is typed.
TEST_F(PanelX11Test, WhereTheManagerNamesNoActiveWindowTheClosedPanelKeepsNoKeyboard)
{
    const OtherClient other;
    ASSERT_TRUE(other.connected());
    const StandInManager manager(other);
    manager.name("Openbox");
    const xcb_window_t parked = other.unmanaged({-10, -10, 1, 1}, "openbox");
    const auto cleanUp = qScopeGuard([&] { xcb_destroy_window(other, parked); });
    xcb_map_window(other, parked);
    other.focus(parked);
    ASSERT_EQ(other.focused(), parked);
    build();
    NotchWindow* panel = controller->window();
    const auto panelWindow = static_cast<xcb_window_t>(panel->winId());

    controller->vm()->notchOpen(NotchViewModel::OpenReason::hotkey);
    panel->makeKey();
    // The manager gives it the keyboard.
    other.focus(panelWindow);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isActive(); }, 5000));

    controller->vm()->notchClose();
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.focused() != panelWindow; }, 2000));
}

// Some window managers leave dock windows alone (herbstluftwm, bspwm: no WM_STATE on the panel's
// window) and so never hear a request to activate one: the panel the hot key opened takes the
// keyboard itself, as where no manager runs, and gives it back itself as it closes (the manager
// still names the editor active, and does nothing for a request to activate it). One that manages
// the panel decides: it is asked and left to answer (this one never does).
TEST_F(PanelX11Test, UnderAManagerThatLeavesDocksAloneTheOpenedPanelTakesTheKeyboard)
{
    const OtherClient other;
    ASSERT_TRUE(other.connected());
    const StandInManager manager(other);
    manager.name("herbstluftwm");
    // It says it takes requests to activate a window, so the toolkit sends one rather than setting
    // the focus itself.
    const xcb_atom_t supported[] = {atom(other, "_NET_ACTIVE_WINDOW"), atom(other, "_NET_WM_STATE")};
    xcb_change_property(other, XCB_PROP_MODE_REPLACE, other.root, atom(other, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 32, 2,
                        supported);
    const xcb_window_t editor = other.window({100, 400, 300, 200});
    const auto cleanUp = qScopeGuard([&] {
        xcb_destroy_window(other, editor);
        xcb_delete_property(other, other.root, atom(other, "_NET_SUPPORTED"));
        xcb_delete_property(other, other.root, atom(other, "_NET_ACTIVE_WINDOW"));
    });
    xcb_map_window(other, editor);
    xcb_change_property(other, XCB_PROP_MODE_REPLACE, other.root, atom(other, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 32,
                        1, &editor);
    other.roundTrip();
    build();
    NotchWindow* panel = controller->window();
    const auto panelWindow = static_cast<xcb_window_t>(panel->winId());
    for (const bool managed : {false, true}) {
        SCOPED_TRACE(managed ? "managed" : "left alone");
        if (managed) {
            const uint32_t normal[] = {1, XCB_NONE};
            xcb_change_property(other, XCB_PROP_MODE_REPLACE, panelWindow, atom(other, "WM_STATE"),
                                atom(other, "WM_STATE"), 32, 2, normal);
        }
        openByHotKeyFrom(other, editor);
        if (managed) {
            QTest::qWait(300);
            EXPECT_EQ(other.focused(), editor) << "took the keyboard from a manager that manages it";
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return other.focused() == panelWindow && panel->isActive(); }, 5000));
        }
        controller->vm()->notchClose();
        EXPECT_TRUE(QTest::qWaitFor([&] { return other.focused() == editor; }, 5000)) << "the closed panel kept the keyboard";
    }
}

TEST_F(PanelX11Test, AHotKeyOpeningLeftOutOfSightGivesTheKeyboardBack)
{
    build();
    const OtherClient other;
    ASSERT_TRUE(other.connected());
    const xcb_window_t fullScreen = other.window(display);
    const auto cleanUp = qScopeGuard([&] {
        xcb_destroy_window(other, fullScreen);
    });
    xcb_map_window(other, fullScreen);
    NotchWindow* panel = controller->window();
    NotchViewModel* vm = controller->vm();
    for (const bool covered : {false, true}) {
        SCOPED_TRACE(covered ? "covered" : "in sight");
        // The full-screen program has the keyboard, and lies over the panel or below it.
        const uint32_t stacking = covered ? XCB_STACK_MODE_ABOVE : XCB_STACK_MODE_BELOW;
        xcb_configure_window(other, fullScreen, XCB_CONFIG_WINDOW_STACK_MODE, &stacking);
        other.focus(fullScreen);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isActive(); }, 5000));

        vm->notchOpen(NotchViewModel::OpenReason::hotkey);
        panel->makeKey();
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isActive(); }, 5000));
        scheduler.advance(NotchWindowController::coverCheckDelay);
        EXPECT_EQ(vm->status() == NotchViewModel::Status::closed, covered);
        if (covered) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return other.focused() == fullScreen; }, 5000));
        }
        vm->notchClose();
    }
}

// The hot key acts when its keys go up, and from their press until then its grab holds the
// keyboard: the toolkit counts the panel inactive meanwhile, though the focus stays with it and
// comes back to it when the grab ends. The hot key closing the panel then still gives the keyboard
// back to the window that had it; the keys typed next would otherwise vanish into the closed panel.
TEST_F(PanelX11Test, ClosingAsAGrabOfTheKeyboardEndsStillHandsItBack)
{
    build();
    const OtherClient other;
    ASSERT_TRUE(other.connected());
    const xcb_window_t previous = other.window({100, 700, 300, 200});
    xcb_map_window(other, previous);
    const xcb_atom_t activeWindow = atom(other, "_NET_ACTIVE_WINDOW");
    const auto cleanUp = qScopeGuard([&] {
        xcb_ungrab_keyboard(other, XCB_CURRENT_TIME);
        xcb_delete_property(other, other.root, activeWindow);
        xcb_destroy_window(other, previous);
    });
    NotchWindow* panel = controller->window();
    NotchViewModel* vm = controller->vm();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        other.focus(previous);
        return other.focused() == previous && !panel->isActive();
    }, 5000));
    xcb_change_property(other, XCB_PROP_MODE_REPLACE, other.root, activeWindow, XCB_ATOM_WINDOW, 32, 1, &previous);
    vm->notchOpen(NotchViewModel::OpenReason::hotkey);
    panel->makeKey();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isActive(); }, 5000));

    // The hot key's keys go down.
    xcb_grab_keyboard_reply_t* grab = xcb_grab_keyboard_reply(
        other, xcb_grab_keyboard(other, 1, other.root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    const bool grabbed = grab && grab->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(grab);
    ASSERT_TRUE(grabbed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isActive(); }, 5000));
    // They go up: the grab ends, and the hot key closes the panel before the toolkit has heard
    // that the focus is back.
    xcb_ungrab_keyboard(other, XCB_CURRENT_TIME);
    other.roundTrip();
    vm->notchClose();
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.focused() == previous; }, 5000));
    QTest::qWait(200);
    EXPECT_EQ(other.focused(), previous);
    EXPECT_FALSE(panel->isActive());
}

// A window manager asked to close the panel (a pager's close, `wmctrl -c`) passes the request on,
// and mutter does so for a dock too: the panel refuses it and stays, and ends only with the program.
TEST_F(PanelX11Test, ACloseRequestFromOutsideLeavesThePanel)
{
    build();
    const OtherClient other;
    ASSERT_TRUE(other.connected());
    NotchWindow* panel = controller->window();
    xcb_client_message_event_t close{};
    close.response_type = XCB_CLIENT_MESSAGE;
    close.format = 32;
    close.window = static_cast<xcb_window_t>(panel->winId());
    close.type = atom(other, "WM_PROTOCOLS");
    close.data.data32[0] = atom(other, "WM_DELETE_WINDOW");
    close.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(other, 0, close.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&close));
    other.roundTrip();
    QTest::qWait(300);
    EXPECT_TRUE(panel->isVisible());
    controller->vm()->notchOpen(NotchViewModel::OpenReason::hotkey);
    EXPECT_TRUE(QTest::qWaitFor([&] { return controller->vm()->status() == NotchViewModel::Status::opened; }, 5000));

    QPointer<NotchWindow> gone(panel);
    controller->destroy();
    EXPECT_TRUE(!gone || !gone->isVisible()) << "the program itself still ends it";
}

// A window no window manager manages under the pointer is a pop-up (an input method's list of
// candidates, a menu); a managed window and a window manager's input-only guard are not.
TEST_F(PanelX11Test, APopUpUnderThePointerIsToldFromOtherWindows)
{
    const OtherClient other;
    ASSERT_TRUE(other.connected());
    const struct {
        const char* name;
        uint16_t windowClass;
        bool overrideRedirect;
        bool popUp;
    } cases[] = {
        {"an input method's list", XCB_WINDOW_CLASS_INPUT_OUTPUT, true, true},
        {"a program's window", XCB_WINDOW_CLASS_INPUT_OUTPUT, false, false},
        {"an input-only guard", XCB_WINDOW_CLASS_INPUT_ONLY, true, false},
    };
    const QRect area(display.x() + 300, display.y() + 700, 200, 100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const xcb_window_t window = other.window(area, c.windowClass, c.overrideRedirect);
        xcb_map_window(other, window);
        other.roundTrip();
        driver.moveTo(area.center().x(), area.center().y());
        EXPECT_TRUE(QTest::qWaitFor([&] { return windowSystem.isPointerOnPopUp() == c.popUp; }, 3000));
        xcb_destroy_window(other, window);
        other.roundTrip();
    }
    driver.moveTo(display.x() + 10, display.bottom() - 10);
    EXPECT_FALSE(windowSystem.isPointerOnPopUp()) << "the root";
}

// A menu open over the panel goes with the panel: closed by whatever closes the panel (here the
// pointer pressing elsewhere), it does not show again over the next opening.
TEST_F(PanelX11Test, AMenuOpenOverThePanelClosesWithIt)
{
    build();
    NotchViewModel* vm = controller->vm();
    vm->notchOpen(NotchViewModel::OpenReason::hotkey);
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm->status() == NotchViewModel::Status::opened; }, 5000));
    QQmlComponent component(controller->window()->engine());
    component.setData("import QtQuick.Templates as T\nT.Menu { closePolicy: T.Popup.CloseOnEscape\n"
                      "  T.MenuItem { text: \"One\" } }",
                      QUrl());
    std::unique_ptr<QObject> menu(component.create());
    ASSERT_TRUE(menu) << component.errorString().toStdString();
    menu->setProperty("parent", QVariant::fromValue(controller->window()->contentItem()));
    QMetaObject::invokeMethod(menu.get(), "open");
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->property("opened").toBool(); }, 5000));

    vm->notchClose();
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm->status() == NotchViewModel::Status::closed; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->property("visible").toBool(); }, 5000))
        << "the menu stayed open behind the closed panel";
}
