#include "platform/linux/X11PanelWindowSystem.hpp"

#include "platform/linux/X11Monitors.hpp"
#include "platform/linux/Xcb.hpp"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <xcb/randr.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr std::uint8_t shapeKindBounding = 0; // ShapeBounding of the SHAPE extension
constexpr std::uint8_t shapeKindInput = 2;    // ShapeInput
// Qt's xcb window types (QNativeInterface::Private::QXcbWindow::WindowType), read from this
// dynamic property whenever Qt writes _NET_WM_WINDOW_TYPE.
constexpr const char* qtWindowTypeProperty = "_q_xcb_wm_window_type";
constexpr int qtDockType = 0x000004;
constexpr std::uint32_t netWmStateAdd = 1;

template <typename T>
using Reply = XcbReply<T>;

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootOf(xcb_connection_t* c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    return internAtom(c, name);
}

// The first 32-bit value of a window property, or 0.
std::uint32_t cardinalProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return 0;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

// What a window's list property of 32-bit values of `type` holds; none when it is unset.
std::vector<std::uint32_t> listOf(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 4096), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

// The atoms a window's ATOM-list property holds (_NET_WM_STATE, _NET_WM_WINDOW_TYPE).
std::vector<xcb_atom_t> atomsOf(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property)
{
    return listOf(c, window, property, XCB_ATOM_ATOM);
}

// Whether a window manager manages `window`: it puts WM_STATE on every window it manages (some
// leave dock windows alone: herbstluftwm, bspwm).
bool managedWindow(xcb_connection_t* c, xcb_window_t window)
{
    const xcb_atom_t state = atom(c, "WM_STATE");
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, state, XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr));
    return reply && reply->type != XCB_NONE;
}

// A window's attributes; none when it is gone.
Reply<xcb_get_window_attributes_reply_t> attributesOf(xcb_connection_t* c, xcb_window_t window)
{
    return Reply<xcb_get_window_attributes_reply_t>(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
}

// The top-level window under the pointer (input shapes count); none when the pointer is on
// another X screen or over the bare root.
xcb_window_t topLevelUnderPointer(xcb_connection_t* c)
{
    Reply<xcb_query_pointer_reply_t> pointer(xcb_query_pointer_reply(c, xcb_query_pointer(c, rootOf(c)), nullptr));
    return pointer && pointer->same_screen ? pointer->child : xcb_window_t(XCB_NONE);
}

// Whether the window exists and shows: mapped (and so is the frame it is in), and on the desktop
// shown now or on every desktop (a window manager may keep the windows of other desktops mapped).
bool isShown(xcb_connection_t* c, xcb_window_t window)
{
    const Reply<xcb_get_window_attributes_reply_t> attributes = attributesOf(c, window);
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return false;
    const std::vector<std::uint32_t> desktop = listOf(c, window, atom(c, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL);
    const std::vector<std::uint32_t> current = listOf(c, rootOf(c), atom(c, "_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL);
    return desktop.empty() || current.empty() || desktop.front() == ewmhAllDesktops
        || desktop.front() == current.front();
}

// The window the window manager stacks highest among those that show, not a dock and not `own`:
// the one it would give the keyboard to itself. None when there is none, or the manager keeps no
// stacking list.
xcb_window_t topmostShownWindow(xcb_connection_t* c, xcb_window_t own)
{
    const std::vector<std::uint32_t> stacking =
        listOf(c, rootOf(c), atom(c, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    const xcb_atom_t dock = atom(c, "_NET_WM_WINDOW_TYPE_DOCK");
    for (auto window = stacking.rbegin(); window != stacking.rend(); ++window) {
        if (*window == own || !isShown(c, *window))
            continue;
        const std::vector<xcb_atom_t> types = atomsOf(c, *window, atom(c, "_NET_WM_WINDOW_TYPE"));
        if (std::find(types.begin(), types.end(), dock) == types.end())
            return *window;
    }
    return XCB_NONE;
}

void sendToRoot(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type, std::uint32_t d0, std::uint32_t d1,
                std::uint32_t d2)
{
    sendRootMessage(c, rootOf(c), window, type, d0, d1, d2);
}

bool windowManagerPresent(xcb_connection_t* c)
{
    return windowManagerRuns(c, rootOf(c), atom(c, "_NET_SUPPORTING_WM_CHECK"));
}

// The running window manager's name (_NET_WM_NAME of its check window); empty without one.
QString windowManagerName(xcb_connection_t* c)
{
    if (!windowManagerPresent(c))
        return {};
    const xcb_window_t check = cardinalProperty(c, rootOf(c), atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    Reply<xcb_get_property_reply_t> name(xcb_get_property_reply(
        c, xcb_get_property(c, 0, check, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"), 0, 64), nullptr));
    if (!name || name->format != 8)
        return {};
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(name.get())),
                             xcb_get_property_value_length(name.get()));
}

bool bypassesWindowManager(const QWindow* panel)
{
    return panel && panel->flags().testFlag(Qt::X11BypassWindowManagerHint);
}

// Whether a window manager leaves the panel's window to itself: it bypasses managers, or the
// manager leaves dock windows alone. Such a manager neither gives the panel the keyboard when asked
// nor moves it on from the panel: the panel takes it and hands it back itself.
bool leftAloneByManager(xcb_connection_t* c, QWindow* panel)
{
    return bypassesWindowManager(panel) || !panel || !managedWindow(c, static_cast<xcb_window_t>(panel->winId()));
}

xcb_window_t topLevelOf(xcb_connection_t* c, xcb_window_t id);

// The active window when it shows full screen, else none: a panel the window manager does not
// stack keeps below it then, as one it stacks would.
xcb_window_t fullScreenActiveWindow(xcb_connection_t* c)
{
    const xcb_window_t active = cardinalProperty(c, rootOf(c), atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    if (!active)
        return XCB_NONE;
    const std::vector<xcb_atom_t> states = atomsOf(c, active, atom(c, "_NET_WM_STATE"));
    const bool fullScreen =
        std::find(states.begin(), states.end(), atom(c, "_NET_WM_STATE_FULLSCREEN")) != states.end();
    return fullScreen ? active : xcb_window_t(XCB_NONE);
}

// Whether a compositing manager runs on the (first) screen.
bool compositing(xcb_connection_t* c)
{
    Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom(c, "_NET_WM_CM_S0")), nullptr));
    return owner && owner->owner != XCB_NONE;
}

} // namespace

// Tells the watched window's owner when the compositing manager's selection changes hands: a
// manager starting takes it, one stopping lets it go (or its window goes with it). The events
// arrive on the toolkit's own connection, which reads them anyway; they are passed on untouched.
class X11PanelWindowSystem::CompositorWatch final : public QAbstractNativeEventFilter {
public:
    explicit CompositorWatch(xcb_connection_t* c) : m_selection(atom(c, "_NET_WM_CM_S0"))
    {
        const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
        if (!xfixes || !xfixes->present || m_selection == XCB_ATOM_NONE)
            return;
        m_notifyEvent = static_cast<std::uint8_t>(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY);
        xcb_xfixes_select_selection_input(c, rootOf(c), m_selection,
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                                              | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                                              | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
        xcb_flush(c);
        qGuiApp->installNativeEventFilter(this);
    }
    ~CompositorWatch() override
    {
        if (qGuiApp)
            qGuiApp->removeNativeEventFilter(this);
    }

    QPointer<QWindow> window;
    std::function<void()> changed;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (!m_notifyEvent || type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != m_notifyEvent
            || reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event)->selection != m_selection)
            return false;
        // Set the shape again once the toolkit is done with this event.
        if (window && changed)
            QTimer::singleShot(0, window, [window = window, changed = changed] {
                if (window)
                    changed();
            });
        return false;
    }

private:
    xcb_atom_t m_selection;
    std::uint8_t m_notifyEvent = 0;
};

// Keeps a panel that no window manager stacks above the windows that come up after it: a window
// mapped or restacked at the top level (a window manager's frame: i3 makes its frames
// override-redirect, and names their class "i3-frame") has the panel raised over it again, but
// for a menu or tooltip (no window manager stacks those either), and never over such windows (a
// screen locker's stays over the panel, see raise()); while the active window shows
// full screen the panel goes below it instead. Either waits a moment: a window manager changes a
// window going full screen before it marks it so. The events arrive on the toolkit's own
// connection, which reads them anyway; they are passed on untouched.
class X11PanelWindowSystem::StackingWatch final : public QAbstractNativeEventFilter {
public:
    StackingWatch(xcb_connection_t* c, QWindow* panel)
        : m_connection(c), m_panel(panel), m_id(static_cast<xcb_window_t>(panel->winId()))
    {
        // The toolkit selects events on the root window too: add to its mask, never replace it.
        const xcb_window_t root = rootOf(c);
        const Reply<xcb_get_window_attributes_reply_t> attributes = attributesOf(c, root);
        const std::uint32_t mask = (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
        m_restack.setSingleShot(true);
        m_restack.setInterval(restackDelay);
        QObject::connect(&m_restack, &QTimer::timeout, [this] { restack(); });
        qGuiApp->installNativeEventFilter(this);
    }
    ~StackingWatch() override
    {
        if (qGuiApp)
            qGuiApp->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || !m_panel || !m_panel->isVisible())
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const std::uint8_t kind = event->response_type & 0x7f;
        xcb_window_t window = XCB_NONE;
        bool unmanaged = false;
        if (kind == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (map->event != rootOf(m_connection))
                return false;
            window = map->window;
            unmanaged = map->override_redirect;
        } else if (kind == XCB_CONFIGURE_NOTIFY) {
            const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            if (configure->event != rootOf(m_connection) || configure->above_sibling == XCB_NONE)
                return false;
            window = configure->window;
            unmanaged = configure->override_redirect;
        } else {
            return false;
        }
        if (window != m_id && (!unmanaged || isFrame(window)))
            restackSoon();
        return false;
    }

    void restackSoon()
    {
        if (!m_restack.isActive())
            m_restack.start();
    }

    // Raises the panel now (it opens for the keyboard, or is brought to the front while open) over
    // the windows it keeps above: the shown top-level windows but those no window manager stacks
    // (menus, tooltips, and the screen lockers' and savers' windows, which must stay over
    // everything: the panel would show the user's clips over a locked screen). It goes right
    // above the highest of them, or stays where it is when it lies above them already.
    void raise()
    {
        const xcb_window_t root = rootOf(m_connection);
        const Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, root), nullptr));
        if (!tree)
            return;
        const xcb_window_t* children = xcb_query_tree_children(tree.get()); // bottom to top
        const int count = xcb_query_tree_children_length(tree.get());
        std::vector<xcb_get_window_attributes_cookie_t> asked;
        asked.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            asked.push_back(xcb_get_window_attributes(m_connection, children[i]));
        int own = -1;
        int highest = -1;
        for (int i = 0; i < count; ++i) {
            const Reply<xcb_get_window_attributes_reply_t> attributes(
                xcb_get_window_attributes_reply(m_connection, asked[static_cast<std::size_t>(i)], nullptr));
            if (children[i] == m_id)
                own = i;
            else if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE
                     && (!attributes->override_redirect || isFrame(children[i])))
                highest = i;
        }
        if (highest < 0 || own > highest)
            return;
        const std::uint32_t values[] = {children[highest], XCB_STACK_MODE_ABOVE};
        xcb_configure_window(m_connection, m_id, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
        xcb_flush(m_connection);
    }

private:
    static constexpr std::chrono::milliseconds restackDelay {100};

    bool isFrame(xcb_window_t window) const
    {
        Reply<xcb_get_property_reply_t> names(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 16), nullptr));
        if (!names || names->format != 8)
            return false;
        // Instance and class, each ended by a NUL.
        const QByteArray both(static_cast<const char*>(xcb_get_property_value(names.get())),
                              xcb_get_property_value_length(names.get()));
        return both.split('\0').value(1) == "i3-frame";
    }

    void restack()
    {
        if (!m_panel || !m_panel->isVisible())
            return;
        const xcb_window_t fullScreen = fullScreenActiveWindow(m_connection);
        const xcb_window_t below = fullScreen ? topLevelOf(m_connection, fullScreen) : xcb_window_t(XCB_NONE);
        // The panel opened over it by the hot key (it has the keyboard) stays where it is. Asked of
        // the server: the toolkit tells a focus lost only a while later.
        Reply<xcb_get_input_focus_reply_t> focus(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        const bool hasKeyboard = focus && focus->focus == m_id;
        if (below != XCB_NONE && below != m_id && !hasKeyboard) {
            const std::uint32_t values[] = {below, XCB_STACK_MODE_BELOW};
            xcb_configure_window(m_connection, m_id, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
            xcb_flush(m_connection);
        } else if (!fullScreen) {
            raise();
        }
    }

    xcb_connection_t* m_connection;
    QPointer<QWindow> m_panel;
    xcb_window_t m_id;
    QTimer m_restack;
};

// Tells its watches of each change of the displays the server reports: RandR's screen, CRTC and
// output changes, and the root window's ConfigureNotify, which is all that adding or removing a
// monitor sends. The events arrive on the toolkit's own connection, which reads them anyway; they
// are passed on untouched. Once the toolkit is done with them the monitors are read again, and
// the watches are called only when they differ from those read before (a monitor set again as
// it was, a property of an output, change nothing the panel stands on).
class X11PanelWindowSystem::DisplayWatch final : public QAbstractNativeEventFilter {
public:
    explicit DisplayWatch(xcb_connection_t* c) : m_connection(c), m_root(rootOf(c)), m_known(X11Monitors::read(c, m_root))
    {
        const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
        if (randr && randr->present)
            m_randrEvents = randr->first_event;
        // The root's own ConfigureNotify, which the toolkit asks for itself where it lists monitors:
        // added to its mask where missing, never replacing it.
        const Reply<xcb_get_window_attributes_reply_t> attributes = attributesOf(c, m_root);
        if (attributes && !(attributes->your_event_mask & XCB_EVENT_MASK_STRUCTURE_NOTIFY)) {
            const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(c, m_root, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(c);
        }
        qGuiApp->installNativeEventFilter(this);
    }
    ~DisplayWatch() override
    {
        if (qGuiApp)
            qGuiApp->removeNativeEventFilter(this);
    }

    void watch(QObject* owner, std::function<void()> changed)
    {
        std::erase_if(m_watches, [owner](const Watch& watch) { return !watch.owner || watch.owner == owner; });
        if (owner && changed)
            m_watches.push_back({owner, std::move(changed)});
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (m_watches.empty() || type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const std::uint8_t kind = event->response_type & 0x7f;
        bool displays = false;
        if (kind == XCB_CONFIGURE_NOTIFY) {
            const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            displays = configure->event == m_root && configure->window == m_root;
        } else if (m_randrEvents && kind == m_randrEvents + XCB_RANDR_SCREEN_CHANGE_NOTIFY) {
            displays = true;
        } else if (m_randrEvents && kind == m_randrEvents + XCB_RANDR_NOTIFY) {
            const std::uint8_t subCode = reinterpret_cast<const xcb_randr_notify_event_t*>(event)->subCode;
            displays = subCode == XCB_RANDR_NOTIFY_CRTC_CHANGE || subCode == XCB_RANDR_NOTIFY_OUTPUT_CHANGE;
        }
        if (displays && !m_checkPending) {
            m_checkPending = true;
            QMetaObject::invokeMethod(&m_context, [this] { check(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    struct Watch {
        QPointer<QObject> owner;
        std::function<void()> changed;
    };

    void check()
    {
        m_checkPending = false;
        std::optional<QList<X11Monitors::Monitor>> now = X11Monitors::read(m_connection, m_root);
        if (now == m_known)
            return;
        m_known = std::move(now);
        // A copy: a watch may end watches or start others.
        const std::vector<Watch> watches = m_watches;
        for (const Watch& watch : watches) {
            if (watch.owner)
                watch.changed();
        }
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    std::uint8_t m_randrEvents = 0;
    std::optional<QList<X11Monitors::Monitor>> m_known;
    std::vector<Watch> m_watches;
    QObject m_context; // the check waiting for the event loop ends with the watch
    bool m_checkPending = false;
};

bool X11PanelWindowSystem::reservesRoomForDocks(const QString& windowManager)
{
    // i3 lays out every dock window in a bar area as tall as the window: the panel's whole band
    // would be taken from the other windows, and painted black.
    return windowManager == QLatin1String("i3");
}

X11PanelWindowSystem::StackingWatch* X11PanelWindowSystem::stackingWatchOf(const QWindow* panel) const
{
    return bypassesWindowManager(panel) ? m_stackingWatch.get() : nullptr;
}

X11PanelWindowSystem::X11PanelWindowSystem() = default;
X11PanelWindowSystem::~X11PanelWindowSystem() = default;

void X11PanelWindowSystem::watchBlending(QWindow* window, std::function<void()> changed)
{
    if (!changed) {
        if (m_compositorWatch && m_compositorWatch->window == window) {
            m_compositorWatch->window = nullptr;
            m_compositorWatch->changed = {};
        }
        return;
    }
    xcb_connection_t* c = connection();
    if (!c || !window)
        return;
    if (!m_compositorWatch)
        m_compositorWatch = std::make_unique<CompositorWatch>(c);
    m_compositorWatch->window = window;
    m_compositorWatch->changed = std::move(changed);
}

QRect X11PanelWindowSystem::displayFrame(QScreen* screen) const
{
    if (!screen)
        return {};
    xcb_connection_t* c = connection();
    const std::optional<QList<X11Monitors::Monitor>> monitors = c ? X11Monitors::read(c, rootOf(c)) : std::nullopt;
    const std::optional<QRect> frame =
        monitors ? X11Monitors::frameOf(*monitors, screen->name(), screen->devicePixelRatio()) : std::nullopt;
    // No monitors (RandR before 1.5), or none of the screen's name: Qt's screens follow the outputs then.
    return frame ? *frame : screen->geometry();
}

void X11PanelWindowSystem::watchDisplays(QObject* owner, std::function<void()> changed)
{
    if (!changed && !m_displayWatch)
        return;
    xcb_connection_t* c = connection();
    if (!c)
        return;
    if (!m_displayWatch)
        m_displayWatch = std::make_unique<DisplayWatch>(c);
    m_displayWatch->watch(owner, std::move(changed));
}

void X11PanelWindowSystem::preparePanel(QWindow* window)
{
    xcb_connection_t* c = connection();
    if (!c || !window)
        return;
    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_atom_t skipPager = atom(c, "_NET_WM_STATE_SKIP_PAGER");
    const xcb_atom_t desktop = atom(c, "_NET_WM_DESKTOP");

    if (!window->isVisible() && !bypassesWindowManager(window) && reservesRoomForDocks(windowManagerName(c))) {
        // Left to itself: no window manager places, frames or stacks it; it keeps itself above.
        window->setFlag(Qt::X11BypassWindowManagerHint, true);
        m_stackingWatch = std::make_unique<StackingWatch>(c, window);
    }
    if (bypassesWindowManager(window)) {
        // No window manager reads its types and states; a compositing manager still reads this.
        const std::uint32_t noShadow = 0;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_COMPTON_SHADOW"), XCB_ATOM_CARDINAL, 32, 1,
                            &noShadow);
        xcb_flush(c);
        return;
    }
    if (!window->isVisible()) {
        // A panel: Qt puts the dock type first from now on, whenever it writes the types.
        window->setProperty(qtWindowTypeProperty, qtDockType);
        const xcb_atom_t type = atom(c, "_NET_WM_WINDOW_TYPE");
        const xcb_atom_t dock = atom(c, "_NET_WM_WINDOW_TYPE_DOCK");
        std::vector<xcb_atom_t> types{dock};
        for (const xcb_atom_t written : atomsOf(c, id, type))
            if (written != dock)
                types.push_back(written);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, type, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(types.size()), types.data());
        const std::uint32_t noShadow = 0;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_COMPTON_SHADOW"), XCB_ATOM_CARDINAL, 32, 1,
                            &noShadow);

        // Before mapping the properties are ours to write; keep what Qt put there.
        std::vector<xcb_atom_t> atoms = atomsOf(c, id, state);
        for (xcb_atom_t wanted : {skipTaskbar, skipPager})
            if (std::find(atoms.begin(), atoms.end(), wanted) == atoms.end())
                atoms.push_back(wanted);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(atoms.size()), atoms.data());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, desktop, XCB_ATOM_CARDINAL, 32, 1, &ewmhAllDesktops);
    } else {
        sendToRoot(c, id, state, netWmStateAdd, skipTaskbar, skipPager);
        sendToRoot(c, id, desktop, ewmhAllDesktops, ewmhSourcePager, 0);
    }
    xcb_flush(c);
}

namespace {
// An XFixes region of `region` in device pixels; the caller destroys it.
xcb_xfixes_region_t makeRegion(xcb_connection_t* c, const QRegion& region, qreal ratio)
{
    std::vector<xcb_rectangle_t> rects;
    for (const QRect& r : region) {
        const int x = static_cast<int>(std::floor(r.x() * ratio));
        const int y = static_cast<int>(std::floor(r.y() * ratio));
        const int w = static_cast<int>(std::ceil((r.x() + r.width()) * ratio)) - x;
        const int h = static_cast<int>(std::ceil((r.y() + r.height()) * ratio)) - y;
        rects.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), static_cast<std::uint16_t>(w),
                         static_cast<std::uint16_t>(h)});
    }
    const xcb_xfixes_region_t id = xcb_generate_id(c);
    xcb_xfixes_create_region(c, id, static_cast<std::uint32_t>(rects.size()), rects.data());
    return id;
}
} // namespace

void X11PanelWindowSystem::setShape(QWindow* window, const QRegion& input, const QRegion& outline, const QRegion& extent)
{
    xcb_connection_t* c = connection();
    if (!c || !window)
        return;
    static const bool hasXFixes = [c] {
        Reply<xcb_xfixes_query_version_reply_t> version(
            xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr));
        return version && version->major_version >= 2;
    }();
    if (!hasXFixes)
        return;
    const qreal ratio = window->devicePixelRatio();
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_xfixes_region_t inputShape = makeRegion(c, input, ratio);
    xcb_xfixes_set_window_shape_region(c, id, shapeKindInput, 0, 0, inputShape);
    xcb_xfixes_destroy_region(c, inputShape);
    // Without a compositing manager nothing blends the window's transparent parts with what lies
    // below: they would show as black. There the window itself is cut to the drawn outline, its
    // rounded corners and concave shoulders included; with one, to the outline's bounds and the
    // soft shadow the panel draws itself.
    m_cutsToDrawnShape = !compositing(c);
    const xcb_xfixes_region_t drawnShape = makeRegion(c, m_cutsToDrawnShape ? outline : extent, ratio);
    xcb_xfixes_set_window_shape_region(c, id, shapeKindBounding, 0, 0, drawnShape);
    xcb_xfixes_destroy_region(c, drawnShape);
    xcb_flush(c);
}

namespace {
// Whether a press on this top-level window can give it the focus: not when it only takes input
// (mutter keeps such a guard window over the whole screen below every other, where a press on the
// desktop lands, and focuses nothing for it).
bool takesFocusOnPress(xcb_connection_t* c, xcb_window_t window)
{
    const Reply<xcb_get_window_attributes_reply_t> attributes = attributesOf(c, window);
    return attributes && attributes->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT;
}

// The top-level window of `id` among the root's children: its own, or the frame a window manager
// put it in; none when it cannot be told.
xcb_window_t topLevelOf(xcb_connection_t* c, xcb_window_t id)
{
    const xcb_window_t root = rootOf(c);
    xcb_window_t topLevel = id;
    for (int depth = 0;; ++depth) {
        Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, topLevel), nullptr));
        if (!tree || depth == 8)
            return XCB_NONE;
        if (tree->parent == root)
            return topLevel;
        topLevel = tree->parent;
    }
}

// Where the top-left corner of `window` lies on the root, in the root's device pixels, as the X
// server has it (also inside a frame that was moved without a word to the window).
std::optional<QPoint> nativeOrigin(xcb_connection_t* c, xcb_window_t window)
{
    Reply<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, rootOf(c), 0, 0), nullptr));
    if (!origin)
        return std::nullopt;
    return QPoint(origin->dst_x, origin->dst_y);
}

// A point of the root's device pixels in global coordinates, on `window`'s screen (whose top-left
// corner both share).
QPointF globalPoint(QWindow* window, const QPoint& native)
{
    const QPointF screenOrigin = window->screen() ? QPointF(window->screen()->geometry().topLeft()) : QPointF();
    return screenOrigin + (QPointF(native) - screenOrigin) / window->devicePixelRatio();
}
} // namespace

QPoint X11PanelWindowSystem::placement(QWindow* window) const
{
    xcb_connection_t* c = connection();
    // A window that has no native window yet is not made one by asking.
    if (!c || !window || !window->handle())
        return PanelWindowSystem::placement(window);
    const std::optional<QPoint> native = nativeOrigin(c, static_cast<xcb_window_t>(window->winId()));
    return native ? globalPoint(window, *native).toPoint() : PanelWindowSystem::placement(window);
}

bool X11PanelWindowSystem::isCoveredAt(QWindow* window, const QRect& area) const
{
    xcb_connection_t* c = connection();
    // A window that has no native window yet is not made one by asking.
    if (!c || !window || !window->handle() || area.isEmpty())
        return false;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = rootOf(c);

    const xcb_window_t topLevel = topLevelOf(c, id);
    if (topLevel == XCB_NONE)
        return false;

    // The area in the root's device pixels, from where the window really lies.
    const std::optional<QPoint> origin = nativeOrigin(c, id);
    if (!origin)
        return false;
    const qreal ratio = window->devicePixelRatio();
    const QPointF offset = (QPointF(area.topLeft()) - globalPoint(window, *origin)) * ratio;
    const QRect native(origin->x() + static_cast<int>(std::floor(offset.x())),
                       origin->y() + static_cast<int>(std::floor(offset.y())),
                       static_cast<int>(std::ceil(area.width() * ratio)), static_cast<int>(std::ceil(area.height() * ratio)));

    // The root's children come from the bottom of the stack to its top.
    Reply<xcb_query_tree_reply_t> stack(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
    if (!stack)
        return false;
    const xcb_window_t* children = xcb_query_tree_children(stack.get());
    const int count = xcb_query_tree_children_length(stack.get());
    const xcb_window_t* own = std::find(children, children + count, topLevel);
    if (own == children + count)
        return false;
    // Everything above the panel, asked at once.
    struct Above {
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_geometry_cookie_t geometry;
    };
    std::vector<Above> above;
    for (const xcb_window_t* child = own + 1; child != children + count; ++child)
        above.push_back({xcb_get_window_attributes(c, *child), xcb_get_geometry(c, *child)});
    bool covered = false;
    for (const Above& entry : above) {
        Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(c, entry.attributes, nullptr));
        Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, entry.geometry, nullptr));
        // A window gone meanwhile, unmapped, or taking input only, hides nothing.
        if (covered || !attributes || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE
            || attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
            continue;
        const int border = geometry->border_width;
        covered = QRect(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border)
                      .contains(native);
    }
    return covered;
}

bool X11PanelWindowSystem::isPointerOnPopUp() const
{
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    const xcb_window_t under = topLevelUnderPointer(c);
    if (under == XCB_NONE)
        return false;
    const Reply<xcb_get_window_attributes_reply_t> attributes = attributesOf(c, under);
    return attributes && attributes->override_redirect && attributes->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT;
}

void X11PanelWindowSystem::rememberActiveWindow(QWindow* panel)
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    const xcb_window_t own = panel ? static_cast<xcb_window_t>(panel->winId()) : 0;
    xcb_window_t active = cardinalProperty(c, rootOf(c), atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    // Without a window manager the window with the keyboard is the one to give it back to. A
    // manager that names no active window keeps the keyboard on a window of its own (Openbox's,
    // once the last window is minimised), which it will not activate when asked: none then.
    if (!active && !windowManagerPresent(c)) {
        Reply<xcb_get_input_focus_reply_t> focus(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        active = focus ? focus->focus : 0;
    }
    // Focus already on the panel, on nothing or on the root: nothing to give back later.
    if (active != own && active > XCB_INPUT_FOCUS_POINTER_ROOT && active != rootOf(c))
        m_previousWindow = active;
    else if (active != own)
        m_previousWindow = 0;
}

void X11PanelWindowSystem::takeFocus(QWindow* panel)
{
    xcb_connection_t* c = connection();
    if (!c || !panel)
        return;
    const auto id = static_cast<xcb_window_t>(panel->winId());
    if (windowManagerPresent(c) && !bypassesWindowManager(panel)) {
        // The toolkit has asked as an application does, which a window manager that guards the
        // focus against programs taking it may refuse for a dock (KWin marks the panel as wanting
        // attention instead); asked as a pager, on the user's behalf, it is given.
        sendToRoot(c, id, atom(c, "_NET_ACTIVE_WINDOW"), ewmhSourcePager, XCB_CURRENT_TIME, m_previousWindow);
        xcb_flush(c);
        // A manager that leaves dock windows alone does not hear a request for one either: the
        // keyboard is taken as where no manager runs.
        if (!leftAloneByManager(c, panel))
            return;
    }
    // No window manager raises it as it activates it: over a full-screen window too.
    if (StackingWatch* watch = stackingWatchOf(panel))
        watch->raise();
    // Qt asks for the focus with the time of the last event it saw; where no window manager takes
    // the request (there is none, or it does not manage the panel), a focus that another program
    // set since (a launcher, xdotool) is newer and the server ignores ours. Set it now.
    focusNow(panel, 0);
}

void X11PanelWindowSystem::bringToFront(QWindow* panel)
{
    // The toolkit raises a window no window manager stacks over every window, a locker's too.
    if (StackingWatch* watch = stackingWatchOf(panel))
        watch->raise();
    else
        PanelWindowSystem::bringToFront(panel);
}

void X11PanelWindowSystem::focusNow(const QPointer<QWindow>& panel, int attempt)
{
    xcb_connection_t* c = connection();
    // Asked again only while the panel still wants the focus and does not have it. The first
    // time it is asked whatever the toolkit counts: right after the panel handed the focus back,
    // the toolkit may not have heard of it yet.
    if (!c || !panel || (attempt > 0 && panel->isActive()) || panel->flags().testFlag(Qt::WindowDoesNotAcceptFocus))
        return;
    xcb_generic_error_t* error = xcb_request_check(
        c, xcb_set_input_focus_checked(c, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(panel->winId()), XCB_CURRENT_TIME));
    const bool notViewable = error && error->error_code == XCB_MATCH;
    std::free(error);
    xcb_flush(c);
    // A window not mapped yet (the panel opening at the start) is tried again shortly, for two
    // seconds at most.
    if (notViewable && attempt < 40)
        QTimer::singleShot(50, panel, [this, panel, attempt] { focusNow(panel, attempt + 1); });
}

bool X11PanelWindowSystem::holdsKeyboard(QWindow* panel) const
{
    if (!panel)
        return false;
    if (panel->isActive())
        return true;
    xcb_connection_t* c = connection();
    if (!c || !panel->handle())
        return false;
    // A grab (the hot key's, while its keys are down) leaves the focus where it was; only the
    // toolkit's record of it says otherwise for the moment.
    Reply<xcb_get_input_focus_reply_t> focus(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    if (!focus || focus->focus <= XCB_INPUT_FOCUS_POINTER_ROOT)
        return false;
    const auto own = static_cast<xcb_window_t>(panel->winId());
    return focus->focus == own || topLevelOf(c, focus->focus) == topLevelOf(c, own);
}

void X11PanelWindowSystem::restoreActiveWindow(QWindow* panel)
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    xcb_window_t previous = m_previousWindow;
    m_previousWindow = 0;
    const bool managed = windowManagerPresent(c) && !bypassesWindowManager(panel);
    // The window the panel took the keyboard from may have closed meanwhile, or lie on another
    // desktop now: a request for it would leave the keyboard with the closed panel. The window the
    // window manager stacks highest among those that show takes it instead.
    if (previous && managed && !isShown(c, previous))
        previous = topmostShownWindow(c, panel ? static_cast<xcb_window_t>(panel->winId()) : 0);
    if (previous && managed) {
        sendToRoot(c, previous, atom(c, "_NET_ACTIVE_WINDOW"), ewmhSourcePager, XCB_CURRENT_TIME,
                   panel ? static_cast<xcb_window_t>(panel->winId()) : 0);
        // A manager that left the panel alone still takes that window for the active one and
        // does nothing for the request: the keyboard goes back from here.
        if (leftAloneByManager(c, panel))
            std::free(xcb_request_check(
                c, xcb_set_input_focus_checked(c, XCB_INPUT_FOCUS_POINTER_ROOT, previous, XCB_CURRENT_TIME)));
    } else {
        // No window manager to ask: move the focus ourselves. The remembered window may be gone
        // by now; that error is expected and dropped.
        const xcb_window_t target = previous ? previous : xcb_window_t(XCB_INPUT_FOCUS_POINTER_ROOT);
        std::free(xcb_request_check(
            c, xcb_set_input_focus_checked(c, XCB_INPUT_FOCUS_POINTER_ROOT, target, XCB_CURRENT_TIME)));
    }
    xcb_flush(c);
    // Raised as it took the focus: below a full-screen window again once it has left it.
    if (StackingWatch* watch = stackingWatchOf(panel))
        watch->restackSoon();
}

void X11PanelWindowSystem::leaveFocusToPress(QWindow* panel)
{
    xcb_connection_t* c = connection();
    if (!c || !panel || !panel->handle())
        return;
    if (StackingWatch* watch = stackingWatchOf(panel))
        watch->restackSoon();
    if (windowManagerPresent(c)) {
        // The top-level window under the pointer (input shapes count: the panel's window lets
        // presses beside the panel through). The window manager gives the focus to the window
        // pressed on, or it has it already (focus follows the pointer); it may not have seen the
        // press yet, and a request for the remembered window would then come after the press's own
        // and win.
        const xcb_window_t pressed = topLevelUnderPointer(c);
        if (pressed != XCB_NONE && takesFocusOnPress(c, pressed)
            && pressed != topLevelOf(c, static_cast<xcb_window_t>(panel->winId()))) {
            // A window manager that does not manage the panel still takes the remembered window for
            // the focused one: a press on it changes nothing there, and the focus is handed back
            // here.
            const bool unchanged = leftAloneByManager(c, panel) && m_previousWindow
                && topLevelOf(c, m_previousWindow) == pressed;
            if (!unchanged) {
                m_previousWindow = 0;
                return;
            }
        }
    }
    // On the desktop nothing takes the focus from the panel; without a window manager a click
    // gives nobody the focus.
    restoreActiveWindow(panel);
}
