#include "platform/linux/LinuxSharing.hpp"

#include "platform/linux/DBusValues.hpp"

#include <QCollator>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QVariantMap>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int answerTimeout = 2000; // ms

const QString kdeConnectPrefix = QStringLiteral("kdeconnect:");

// A device id becomes part of an object path: only what a path may hold.
bool isUsableDeviceId(const QString& id)
{
    static const QRegularExpression usable(QStringLiteral("^[A-Za-z0-9_]+$"));
    return usable.match(id).hasMatch();
}

// Calls `method` asynchronously and hands the reply (or an error message) to `done`.
void ask(const QDBusConnection& bus, const QDBusMessage& call, std::function<void(const QDBusMessage&)> done)
{
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, answerTimeout));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [done](QDBusPendingCallWatcher* self) {
        done(self->reply());
        self->deleteLater();
    });
}

QDBusMessage busCall(const QString& method, const QVariantList& arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                                       QStringLiteral("org.freedesktop.DBus"), method);
    call.setArguments(arguments);
    return call;
}

bool firstBool(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() && reply.arguments().first().toBool();
}

// What the answers so far say; the reply goes out when the last question is answered.
struct Gathering {
    std::function<void(const QList<SharingService>&)> reply;
    QList<SharingService> devices;
    bool email = false;
    bool portal = false;
    int open = 0;

    void answered()
    {
        if (--open > 0)
            return;
        QList<SharingService> all = devices;
        if (email)
            all.append({QStringLiteral("email"), QCoreApplication::translate("Sharing", "Email"), false, false});
        if (portal)
            all.append({QStringLiteral("openWith"), QCoreApplication::translate("Sharing", "Open With…"), false, false});
        reply(all);
    }
};

} // namespace

LinuxSharing::LinuxSharing(const QDBusConnection& bus, QString xdgEmail) : m_bus(bus), m_xdgEmail(std::move(xdgEmail)) {}

QString LinuxSharing::deviceServiceName(const QString& deviceId)
{
    return kdeConnectPrefix + deviceId;
}

void LinuxSharing::services(std::function<void(const QList<SharingService>&)> reply)
{
    auto state = std::make_shared<Gathering>();
    state->reply = std::move(reply);
    const QString program = m_xdgEmail.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("xdg-email")) : m_xdgEmail;
    state->email = !program.isEmpty();
    if (!m_bus.isConnected()) {
        state->open = 1;
        state->answered();
        return;
    }
    state->open = 2;

    // KDE Connect's devices, only from a daemon that already runs.
    const QDBusConnection bus = m_bus;
    ask(bus, busCall(QStringLiteral("NameHasOwner"), {kdeConnectService}), [bus, state](const QDBusMessage& running) {
        if (!firstBool(running)) {
            state->answered();
            return;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(kdeConnectService, QStringLiteral("/modules/kdeconnect"),
                                                           QStringLiteral("org.kde.kdeconnect.daemon"),
                                                           QStringLiteral("deviceNames"));
        call << true << true; // reachable and paired only
        ask(bus, call, [state](const QDBusMessage& names) {
            if (names.type() == QDBusMessage::ReplyMessage && !names.arguments().isEmpty()) {
                const auto devices =
                    dbusValue<QMap<QString, QString>>(names.arguments().first(), QLatin1StringView("a{ss}"))
                        .value_or(QMap<QString, QString>());
                for (auto device = devices.cbegin(); device != devices.cend(); ++device) {
                    if (isUsableDeviceId(device.key()))
                        state->devices.append({deviceServiceName(device.key()), device.value(), true, false});
                }
                // By name as people read them ("Phone 3" before "Phone 10"), not by the daemon's ids.
                QCollator byName;
                byName.setNumericMode(true);
                byName.setCaseSensitivity(Qt::CaseInsensitive);
                std::stable_sort(state->devices.begin(), state->devices.end(),
                                 [&byName](const SharingService& a, const SharingService& b) {
                                     return byName.compare(a.title, b.title) < 0;
                                 });
            }
            state->answered();
        });
    });

    // The portal, running or ready to be started.
    ask(bus, busCall(QStringLiteral("NameHasOwner"), {portalService}), [bus, state](const QDBusMessage& running) {
        if (firstBool(running)) {
            state->portal = true;
            state->answered();
            return;
        }
        ask(bus, busCall(QStringLiteral("ListActivatableNames")), [state](const QDBusMessage& names) {
            state->portal = names.type() == QDBusMessage::ReplyMessage && !names.arguments().isEmpty()
                            && names.arguments().first().toStringList().contains(portalService);
            state->answered();
        });
    });
}

void LinuxSharing::perform(const SharingService& service, const QStringList& files)
{
    if (service.name.startsWith(kdeConnectPrefix)) {
        const QString device = service.name.mid(kdeConnectPrefix.size());
        if (!isUsableDeviceId(device))
            return;
        for (const QString& file : files) {
            QDBusMessage call = QDBusMessage::createMethodCall(
                kdeConnectService, QStringLiteral("/modules/kdeconnect/devices/%1/share").arg(device),
                QStringLiteral("org.kde.kdeconnect.device.share"), QStringLiteral("shareUrl"));
            call << QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
            ask(m_bus, call, [](const QDBusMessage&) {});
        }
    } else if (service.name == QLatin1String("email")) {
        const QString program = m_xdgEmail.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("xdg-email")) : m_xdgEmail;
        if (program.isEmpty())
            return;
        QStringList arguments;
        for (const QString& file : files)
            arguments << QStringLiteral("--attach") << file;
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        process.setStandardInputFile(QProcess::nullDevice());
        process.startDetached();
    } else if (service.name == QLatin1String("openWith")) {
        for (const QString& file : files) {
            const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                continue;
            QDBusMessage call =
                QDBusMessage::createMethodCall(portalService, QStringLiteral("/org/freedesktop/portal/desktop"),
                                               QStringLiteral("org.freedesktop.portal.OpenURI"), QStringLiteral("OpenFile"));
            call << QString() << QVariant::fromValue(QDBusUnixFileDescriptor(fd))
                 << QVariantMap{{QStringLiteral("ask"), true}};
            ::close(fd); // the descriptor object holds its own duplicate
            ask(m_bus, call, [](const QDBusMessage&) {});
        }
    }
}
