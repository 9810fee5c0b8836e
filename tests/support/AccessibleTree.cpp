#include "AccessibleTree.hpp"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>

namespace {

const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString componentInterface = QStringLiteral("org.a11y.atspi.Component");
const QString textInterface = QStringLiteral("org.a11y.atspi.Text");
const QString actionInterface = QStringLiteral("org.a11y.atspi.Action");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString connectionName = QStringLiteral("quillmaren-tests-accessibility");
constexpr int callLimit = 5000; // ms for one call on the bus; a busy program answers late, not never
constexpr int stillFor = 250;   // ms an item must keep its place before it counts as still

QString& busAddress()
{
    static QString address;
    return address;
}

QDBusConnection accessibilityBus()
{
    QDBusConnection bus = QDBusConnection(connectionName);
    if (!bus.isConnected() && !busAddress().isEmpty())
        bus = QDBusConnection::connectToBus(busAddress(), connectionName);
    return bus;
}

QDBusMessage call(const QString& service, const QString& path, const QString& interface, const QString& method,
                  const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return message;
}

QDBusMessage property(const QString& service, const QString& path, const QString& name)
{
    return call(service, path, propertiesInterface, QStringLiteral("Get"), {accessibleInterface, name});
}

QVariant firstValue(QDBusPendingCall& pending)
{
    pending.waitForFinished();
    const QDBusMessage reply = pending.reply();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    QVariant value = reply.arguments().first();
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

QStringList childPaths(QDBusPendingCall& pending)
{
    QStringList paths;
    const QVariant value = firstValue(pending);
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return paths;
    const QDBusArgument argument = value.value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        QString service;
        QDBusObjectPath path;
        argument.beginStructure();
        argument >> service >> path;
        argument.endStructure();
        paths << path.path();
    }
    argument.endArray();
    return paths;
}

quint64 states(QDBusPendingCall& pending)
{
    const QVariant value = firstValue(pending);
    QList<uint> words;
    if (value.metaType() == QMetaType::fromType<QDBusArgument>())
        value.value<QDBusArgument>() >> words;
    else
        words = value.value<QList<uint>>();
    return words.size() == 2 ? (quint64(words[1]) << 32) | words[0] : 0;
}

QRect extents(QDBusPendingCall& pending)
{
    const QVariant value = firstValue(pending);
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return {};
    const QDBusArgument argument = value.value<QDBusArgument>();
    int x = 0, y = 0, width = 0, height = 0;
    argument.beginStructure();
    argument >> x >> y >> width >> height;
    argument.endStructure();
    return {x, y, width, height};
}

} // namespace

QString AccessibleItem::describe() const
{
    QString line = QStringLiteral("%1 \"%2\"").arg(role, name);
    if (!description.isEmpty())
        line += QStringLiteral(" (%1)").arg(description);
    line += QStringLiteral(" at %1,%2 %3x%4")
                .arg(extents.x())
                .arg(extents.y())
                .arg(extents.width())
                .arg(extents.height());
    const std::pair<State, const char*> shown[] = {
        {active, "active"}, {checked, "checked"}, {focused, "focused"}, {selected, "selected"}};
    for (const auto& [state, word] : shown) {
        if (has(state))
            line += QStringLiteral(" ") + QLatin1String(word);
    }
    if (!has(enabled))
        line += QStringLiteral(" disabled");
    return line;
}

bool AccessibleTree::prepareSession(QString* error)
{
    if (!busAddress().isEmpty())
        return true;
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected()) {
        if (error)
            *error = QStringLiteral("no session bus (run the tests under dbus-run-session, as ./quill test does)");
        return false;
    }
    // Asking for the address starts the bus where it is installed (at-spi2-core's launcher).
    const QDBusMessage reply = session.call(
        call(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
             QStringLiteral("GetAddress")),
        QDBus::Block, 2 * callLimit);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        if (error)
            *error = QStringLiteral("the session has no accessibility bus (is at-spi2-core installed?): ")
                + reply.errorMessage();
        return false;
    }
    busAddress() = reply.arguments().first().toString();
    if (!accessibilityBus().isConnected()) {
        if (error)
            *error = QStringLiteral("the accessibility bus at %1 cannot be reached").arg(busAddress());
        busAddress().clear();
        return false;
    }
    // The bus's registry, too, is started here: a program that has to start it itself while it
    // comes up may join with a tree that never shows its window's content.
    static_cast<void>(accessibilityBus().call(
        call(QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root"),
             QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")),
        QDBus::Block, 2 * callLimit));
    return true;
}

QProcessEnvironment AccessibleTree::environment(QProcessEnvironment base)
{
    base.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    return base;
}

AccessibleTree::AccessibleTree(qint64 processId)
    : m_processId(processId)
{
}

bool AccessibleTree::join()
{
    if (!m_service.isEmpty())
        return true;
    QDBusConnection bus = accessibilityBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QStringList names = bus.interface()->registeredServiceNames().value();
    for (const QString& name : names) {
        if (name.startsWith(u':') && bus.interface()->servicePid(name).value() == m_processId) {
            m_service = name;
            return true;
        }
    }
    return false;
}

AccessibleTree::Items AccessibleTree::read()
{
    Items items;
    if (!join())
        return m_last = items;
    QDBusConnection bus = accessibilityBus();
    struct Pending {
        QString path;
        int parent;
        int depth;
        QDBusPendingCall children, state, role, name, description, place;
    };
    // Level by level, every question of a level asked at once: the answers come back together.
    QList<std::pair<QString, int>> level{{rootPath, -1}};
    QList<QList<int>> childrenOf; // by index in `items`, in order
    int depth = 0;
    while (!level.isEmpty()) {
        QList<Pending> asked;
        for (const auto& [path, parent] : std::as_const(level)) {
            asked.append({path, parent, depth,
                          bus.asyncCall(call(m_service, path, accessibleInterface, QStringLiteral("GetChildren")),
                                        callLimit),
                          bus.asyncCall(call(m_service, path, accessibleInterface, QStringLiteral("GetState")),
                                        callLimit),
                          bus.asyncCall(call(m_service, path, accessibleInterface, QStringLiteral("GetRoleName")),
                                        callLimit),
                          bus.asyncCall(property(m_service, path, QStringLiteral("Name")), callLimit),
                          bus.asyncCall(property(m_service, path, QStringLiteral("Description")), callLimit),
                          bus.asyncCall(call(m_service, path, componentInterface, QStringLiteral("GetExtents"),
                                             {QVariant::fromValue(uint(0))}),
                                        callLimit)});
        }
        QList<std::pair<QString, int>> next;
        for (Pending& pending : asked) {
            AccessibleItem item;
            item.path = pending.path;
            item.parent = pending.parent;
            item.depth = pending.depth;
            item.states = states(pending.state);
            // Only what is on screen, and nothing below what is not.
            if (pending.parent >= 0 && !item.has(AccessibleItem::showing))
                continue;
            item.role = firstValue(pending.role).toString();
            item.name = firstValue(pending.name).toString();
            item.description = firstValue(pending.description).toString();
            item.extents = extents(pending.place);
            const int index = int(items.size());
            items.append(item);
            childrenOf.append(QList<int>());
            if (pending.parent >= 0)
                childrenOf[pending.parent].append(index);
            for (const QString& child : childPaths(pending.children))
                next.append({child, index});
        }
        level = next;
        ++depth;
    }
    // Depth first, the root itself left out: a parent before its children.
    Items ordered;
    QList<int> newIndex(items.size(), -1);
    std::function<void(int)> visit = [&](int index) {
        for (const int child : std::as_const(childrenOf[index])) {
            AccessibleItem item = items[child];
            item.parent = item.parent > 0 ? newIndex[item.parent] : -1;
            item.depth -= 1;
            newIndex[child] = int(ordered.size());
            ordered.append(item);
            visit(child);
        }
    };
    if (!items.isEmpty())
        visit(0);
    return m_last = ordered;
}

QString AccessibleTree::text(const AccessibleItem& item)
{
    if (!join())
        return {};
    QDBusPendingCall pending = accessibilityBus().asyncCall(
        call(m_service, item.path, textInterface, QStringLiteral("GetText"), {0, -1}), callLimit);
    return firstValue(pending).toString();
}

bool AccessibleTree::act(const AccessibleItem& item, const QString& action)
{
    if (!join())
        return false;
    QDBusConnection bus = accessibilityBus();
    QDBusPendingCall count = bus.asyncCall(
        call(m_service, item.path, propertiesInterface, QStringLiteral("Get"), {actionInterface, QStringLiteral("NActions")}),
        callLimit);
    const int actions = firstValue(count).toInt();
    for (int index = 0; index < actions; ++index) {
        QDBusPendingCall name =
            bus.asyncCall(call(m_service, item.path, actionInterface, QStringLiteral("GetName"), {index}), callLimit);
        if (firstValue(name).toString() != action)
            continue;
        QDBusPendingCall done =
            bus.asyncCall(call(m_service, item.path, actionInterface, QStringLiteral("DoAction"), {index}), callLimit);
        return firstValue(done).toBool();
    }
    return false;
}

std::optional<AccessibleItem> AccessibleTree::waitFor(const Match& match, int patience)
{
    std::optional<AccessibleItem> found;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            const Items items = read();
            const auto at = std::find_if(items.begin(), items.end(), match);
            if (at != items.end())
                found = *at;
            return found.has_value();
        },
        patience));
    return found;
}

std::optional<AccessibleItem> AccessibleTree::waitForStill(const Match& match, int patience)
{
    std::optional<AccessibleItem> found;
    QRect place;
    int reads = 0;
    QElapsedTimer since;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            const Items items = read();
            const auto at = std::find_if(items.begin(), items.end(), match);
            if (at == items.end() || at->extents.isEmpty()) {
                reads = 0;
                return false;
            }
            if (reads == 0 || at->extents != place) {
                place = at->extents;
                reads = 1;
                since.start();
                return false;
            }
            ++reads;
            if (reads >= 3 && since.elapsed() >= stillFor) {
                found = *at;
                return true;
            }
            return false;
        },
        patience));
    return found;
}

bool AccessibleTree::waitUntil(const std::function<bool(const Items&)>& holds, int patience)
{
    return QTest::qWaitFor([&] { return holds(read()); }, patience);
}

QString AccessibleTree::lastRead() const
{
    if (m_service.isEmpty())
        return QStringLiteral("(the program has not joined the accessibility bus)");
    QString text;
    for (const AccessibleItem& item : m_last)
        text += QString(2 * item.depth, u' ') + item.describe() + u'\n';
    return text.isEmpty() ? QStringLiteral("(nothing on screen)") : text;
}

AccessibleTree::Match AccessibleTree::named(const QString& name, const QString& role)
{
    return [name, role](const AccessibleItem& item) {
        return item.name == name && (role.isEmpty() || item.role == role);
    };
}

AccessibleTree::Match AccessibleTree::nameContains(const QString& part, const QString& role)
{
    return [part, role](const AccessibleItem& item) {
        return item.name.contains(part) && (role.isEmpty() || item.role == role);
    };
}

AccessibleTree::Items AccessibleTree::below(const Items& items, int index, const Match& match)
{
    Items found;
    for (int i = index + 1; i < items.size() && items[i].depth > items[index].depth; ++i) {
        if (match(items[i]))
            found.append(items[i]);
    }
    return found;
}
