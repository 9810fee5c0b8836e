#include "platform/linux/X11FrontmostApplication.hpp"

#include "platform/linux/DesktopEntryIndex.hpp"
#include "platform/linux/LinuxRunningApplications.hpp"
#include "platform/linux/Xcb.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <xcb/res.h>

#include <cerrno>
#include <csignal>

namespace {


template <typename T>
using Reply = XcbReply<T>;

Reply<xcb_get_property_reply_t> windowProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                                         std::uint32_t longs = 1024)
{
    return Reply<xcb_get_property_reply_t>(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, longs), nullptr));
}

std::optional<std::uint32_t> cardinal(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    auto reply = windowProperty(c, window, name, type, 1);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

QList<xcb_atom_t> atoms(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name)
{
    QList<xcb_atom_t> list;
    auto reply = windowProperty(c, window, name, XCB_ATOM_ATOM);
    if (!reply || reply->format != 32)
        return list;
    const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i)
        list.append(data[i]);
    return list;
}

QByteArray bytes(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    auto reply = windowProperty(c, window, name, type);
    if (!reply || reply->format != 8)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

} // namespace

std::unique_ptr<X11FrontmostApplication> X11FrontmostApplication::create(const DesktopEntryIndex& index, QObject* parent)
{
    const auto display = openXcbConnection();
    if (!display)
        return nullptr;
    return std::unique_ptr<X11FrontmostApplication>(
        new X11FrontmostApplication(display->connection, display->root, index, parent));
}

X11FrontmostApplication::X11FrontmostApplication(xcb_connection_t* connection, xcb_window_t root,
                                                 const DesktopEntryIndex& index, QObject* parent)
    : FrontmostApplication(parent),
      m_connection(connection),
      m_root(root),
      m_index(index),
      m_ownProcess(QCoreApplication::applicationPid())
{
    // The root's focus events: the focus leaving or taking the pointer root, or falling back to the
    // root when its window went away.
    const std::uint32_t rootMask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_FOCUS_CHANGE;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &rootMask);
    m_clock = xcb_generate_id(m_connection);
    const std::uint32_t clockMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(m_connection, 0, m_clock, m_root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &clockMask);
    xcb_flush(m_connection);
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11FrontmostApplication::readEvents);
    watchFocus();
    xcb_flush(m_connection);
    keepQueuedEvents();
}

X11FrontmostApplication::~X11FrontmostApplication()
{
    for (xcb_generic_event_t* event : m_deferred)
        std::free(event);
    xcb_disconnect(m_connection);
}

xcb_atom_t X11FrontmostApplication::atom(const char* name) const
{
    const QByteArray key(name);
    if (const auto found = m_atoms.constFind(key); found != m_atoms.cend())
        return *found;
    const xcb_atom_t value = internAtom(m_connection, name);
    m_atoms.insert(key, value);
    return value;
}

bool X11FrontmostApplication::windowManagerServes(xcb_atom_t hint) const
{
    return windowManagerRuns(m_connection, m_root, atom("_NET_SUPPORTING_WM_CHECK"))
        && atoms(m_connection, m_root, atom("_NET_SUPPORTED")).contains(hint);
}

bool X11FrontmostApplication::windowManagerKeepsActiveWindow() const
{
    return windowManagerServes(atom("_NET_ACTIVE_WINDOW"));
}

xcb_window_t X11FrontmostApplication::activeWindow() const
{
    if (windowManagerKeepsActiveWindow())
        return cardinal(m_connection, m_root, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW).value_or(0);
    // No window manager keeps the hint: the focus window's top-level window.
    Reply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    xcb_window_t window = focus ? focus->focus : 0;
    if (window <= XCB_INPUT_FOCUS_POINTER_ROOT || window == m_root)
        return 0;
    for (int depth = 0; depth < 64; ++depth) {
        Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr));
        if (!tree)
            return 0;
        if (tree->parent == m_root || tree->parent == XCB_NONE)
            return window;
        window = tree->parent;
    }
    return 0;
}

qint64 X11FrontmostApplication::processOf(xcb_window_t window) const
{
    if (const auto named = cardinal(m_connection, window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL); named && *named > 0)
        return *named;
    // A program that does not name its process (Tk, Xaw, Motif): the X server knows the process of
    // the local client that made the window. A client of another machine has none.
    xcb_res_client_id_spec_t spec{window, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    Reply<xcb_res_query_client_ids_reply_t> reply(xcb_res_query_client_ids_reply(
        m_connection, xcb_res_query_client_ids(m_connection, 1, &spec), nullptr));
    if (!reply)
        return 0;
    for (auto it = xcb_res_query_client_ids_ids_iterator(reply.get()); it.rem > 0; xcb_res_client_id_value_next(&it)) {
        if ((it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) != 0
            && xcb_res_client_id_value_value_length(it.data) >= 1)
            return *xcb_res_client_id_value_value(it.data);
    }
    return 0;
}

void X11FrontmostApplication::watchFocus()
{
    if (windowManagerKeepsActiveWindow())
        return;
    const xcb_window_t window = activeWindow();
    if (!window || m_focusWatched.contains(window))
        return;
    // Another client's window: the events are selected for our connection only, beside its own.
    // The focus leaving it tells where the focus went; its end takes it off the list.
    const std::uint32_t mask = XCB_EVENT_MASK_FOCUS_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
    m_focusWatched.insert(window);
}

std::optional<AppProcess> X11FrontmostApplication::describe(xcb_window_t window) const
{
    if (!window)
        return std::nullopt;
    const qint64 pid = processOf(window);
    if (pid <= 0)
        return std::nullopt;

    DesktopEntryIndex::WindowNames names;
    names.applicationId = QString::fromUtf8(bytes(m_connection, window, atom("_GTK_APPLICATION_ID"), atom("UTF8_STRING")));
    const QList<QByteArray> windowClass = bytes(m_connection, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split('\0');
    names.classInstance = windowClass.value(0);
    names.className = windowClass.value(1);
    const QString executable = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    if (!executable.isEmpty())
        names.executables.append(QFileInfo(executable).fileName());
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (commandLine.open(QIODevice::ReadOnly))
        names.executables.append(QFileInfo(QString::fromLocal8Bit(commandLine.read(4096).split('\0').value(0))).fileName());

    const QList<xcb_atom_t> types = atoms(m_connection, window, atom("_NET_WM_WINDOW_TYPE"));
    const bool normal = types.isEmpty() || types.first() == atom("_NET_WM_WINDOW_TYPE_NORMAL")
        || types.first() == atom("_NET_WM_WINDOW_TYPE_DIALOG");
    const bool skipsTaskbar = atoms(m_connection, window, atom("_NET_WM_STATE")).contains(atom("_NET_WM_STATE_SKIP_TASKBAR"));

    AppProcess app;
    app.processId = pid;
    app.bundleIdentifier = m_index.resolve(names);
    app.pasteStyle = m_index.pasteStyle(names);
    app.isRegular = normal && !skipsTaskbar && pid != m_ownProcess;
    app.window = window;
    return app;
}

std::optional<AppProcess> X11FrontmostApplication::current() const
{
    std::optional<AppProcess> app = describe(activeWindow());
    keepQueuedEvents();
    return app;
}

void X11FrontmostApplication::keepQueuedEvents() const
{
    // Events that arrived while we waited for replies sit in xcb's queue, where the socket
    // notifier cannot see them: hand them to the next turn of the event loop.
    while (xcb_generic_event_t* event = xcb_poll_for_queued_event(m_connection))
        m_deferred.push_back(event);
    if (m_deferred.empty() || m_drainScheduled)
        return;
    m_drainScheduled = true;
    QMetaObject::invokeMethod(const_cast<X11FrontmostApplication*>(this), &X11FrontmostApplication::readEvents,
                                  Qt::QueuedConnection);
}


bool X11FrontmostApplication::isTerminated(const AppProcess& app) const
{
    return LinuxRunningApplications::processHasEnded(app.processId);
}

xcb_window_t X11FrontmostApplication::windowOf(const AppProcess& app) const
{
    if (app.window && windowExists(m_connection, app.window) && processOf(app.window) == app.processId)
        return app.window;
    // The top-most window of the process: the managed clients, or without a window manager the
    // mapped top-level windows, both listed bottom to top.
    QList<xcb_window_t> candidates;
    const xcb_atom_t stacking = atom("_NET_CLIENT_LIST_STACKING");
    if (windowManagerServes(stacking)) {
        auto reply = windowProperty(m_connection, m_root, stacking, XCB_ATOM_WINDOW, 4096);
        if (reply && reply->format == 32) {
            const auto* data = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
            for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i)
                candidates.append(data[i]);
        }
    } else {
        Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
        if (tree) {
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
                Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
                    m_connection, xcb_get_window_attributes(m_connection, children[i]), nullptr));
                if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && !attributes->override_redirect)
                    candidates.append(children[i]);
            }
        }
    }
    for (auto it = candidates.crbegin(); it != candidates.crend(); ++it) {
        if (processOf(*it) == app.processId)
            return *it;
    }
    return 0;
}

xcb_timestamp_t X11FrontmostApplication::serverTime()
{
    // A zero-length append to a property of our own window: its PropertyNotify carries the time.
    const xcb_atom_t stamp = atom("_QUILLMAREN_TIMESTAMP");
    xcb_change_property(m_connection, XCB_PROP_MODE_APPEND, m_clock, stamp, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(m_connection);
    while (xcb_generic_event_t* event = xcb_wait_for_event(m_connection)) {
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
            if (notify->window == m_clock) {
                const xcb_timestamp_t time = notify->time;
                std::free(event);
                return time;
            }
        }
        m_deferred.push_back(event); // handled with the next batch of events
    }
    keepQueuedEvents();
    return XCB_CURRENT_TIME;
}

bool X11FrontmostApplication::activate(const AppProcess& app)
{
    if (LinuxRunningApplications::processHasEnded(app.processId))
        return false;
    const xcb_window_t window = windowOf(app);
    if (!window)
        return false;
    const xcb_atom_t hint = atom("_NET_ACTIVE_WINDOW");
    if (windowManagerServes(hint)) {
        const xcb_timestamp_t time = serverTime();
        // A window on another desktop: window managers may refuse to activate it from there (the
        // user has moved on), so its desktop is asked for first, as a pager would.
        const xcb_atom_t currentDesktop = atom("_NET_CURRENT_DESKTOP");
        const std::optional<std::uint32_t> desktop =
            cardinal(m_connection, window, atom("_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL);
        if (desktop && *desktop != ewmhAllDesktops && windowManagerServes(currentDesktop)
            && cardinal(m_connection, m_root, currentDesktop, XCB_ATOM_CARDINAL) != desktop)
            sendRootMessage(m_connection, m_root, m_root, currentDesktop, *desktop, time, 0);
        sendRootMessage(m_connection, m_root, window, hint, ewmhSourcePager, time, 0);
        xcb_flush(m_connection);
        keepQueuedEvents();
        return true;
    }
    // Nobody manages the windows: raise the window and give it the focus ourselves.
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(m_connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_generic_error_t* error = xcb_request_check(
        m_connection, xcb_set_input_focus_checked(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME));
    const bool focused = error == nullptr;
    std::free(error);
    keepQueuedEvents();
    return focused;
}

void X11FrontmostApplication::readEvents()
{
    m_drainScheduled = false;
    while (!m_deferred.empty()) {
        xcb_generic_event_t* event = m_deferred.front();
        m_deferred.pop_front();
        handle(event);
        std::free(event);
    }
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        handle(event);
        std::free(event);
    }
}

void X11FrontmostApplication::handle(xcb_generic_event_t* event)
{
    switch (event->response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY: {
        const auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
        if (notify->window != m_root || notify->atom != atom("_NET_ACTIVE_WINDOW"))
            return;
        break;
    }
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT: {
        // A keyboard grab (a hot key being pressed) moves no focus.
        const std::uint8_t mode = reinterpret_cast<xcb_focus_in_event_t*>(event)->mode;
        if (mode == XCB_NOTIFY_MODE_GRAB || mode == XCB_NOTIFY_MODE_UNGRAB || windowManagerKeepsActiveWindow())
            return;
        watchFocus();
        xcb_flush(m_connection);
        break;
    }
    case XCB_DESTROY_NOTIFY:
        m_focusWatched.remove(reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window);
        return;
    default:
        return;
    }
    std::optional<AppProcess> now = current();
    if (now == m_announced)
        return;
    m_announced = now;
    if (now)
        emit activated(*now);
}
