#include "MprisCommands.hpp"

#include "MprisPlayer.hpp"

#include <QDBusMessage>
#include <QDBusObjectPath>

#include <array>

namespace MprisCommands {

namespace {

bool call(const QDBusConnection& bus, const QString& player, const QString& method, const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(player, QLatin1String(Mpris::objectPath),
                                                          QLatin1String(Mpris::playerInterface), method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, Mpris::callTimeout).type() == QDBusMessage::ReplyMessage;
}

MprisPlayer readPlayer(const QDBusConnection& bus, const QString& name)
{
    MprisPlayer player;
    player.busName = name;
    player.applyPlayerProperties(Mpris::properties(bus, name, Mpris::playerInterface), currentMicros());
    return player;
}

// Whether the question to the stream failed because no stream runs (nobody holds its name), as
// opposed to one that runs and did not answer.
bool noStream(const QDBusMessage& error)
{
    return error.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
        || error.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

} // namespace

std::optional<QString> methodFor(int command)
{
    static const std::array<const char*, 6> methods{"Play", "Pause", "PlayPause", "Stop", "Next", "Previous"};
    if (command < 0 || command >= int(methods.size()))
        return std::nullopt;
    return QString::fromLatin1(methods[command]);
}

QString preferredPlayer(const QDBusConnection& bus)
{
    // The player a running stream reports, whose track is on screen.
    QDBusMessage ask = QDBusMessage::createMethodCall(QLatin1String(Mpris::adapterName), QLatin1String(Mpris::adapterPath),
                                                      QLatin1String(Mpris::adapterInterface), QStringLiteral("ShownPlayer"));
    ask.setAutoStartService(false);
    const QDBusMessage shown = bus.call(ask, QDBus::Block, Mpris::adapterTimeout);
    if (shown.type() == QDBusMessage::ReplyMessage) {
        // Empty while it shows none: then no command has a player to go to.
        const QString name = shown.arguments().value(0).toString();
        return Mpris::isPlayerName(name) ? name : QString();
    }
    // A stream that does not answer shows some player we cannot know: nothing is sent rather
    // than a command to another player than the one on screen.
    if (!noStream(shown))
        return {};

    QString paused;
    QString any;
    for (const QString& name : Mpris::playerNames(bus)) {
        const MprisPlayer player = readPlayer(bus, name);
        if (player.isPlaying())
            return name;
        if (paused.isEmpty() && player.playbackStatus == QLatin1String("Paused"))
            paused = name;
        if (any.isEmpty())
            any = name;
    }
    return paused.isEmpty() ? any : paused;
}

bool send(const QDBusConnection& bus, int command)
{
    const auto method = methodFor(command);
    const QString player = preferredPlayer(bus);
    if (!method || player.isEmpty())
        return false;
    return call(bus, player, *method);
}

bool seek(const QDBusConnection& bus, qint64 positionMicros)
{
    const QString name = preferredPlayer(bus);
    if (name.isEmpty())
        return false;
    const MprisPlayer player = readPlayer(bus, name);
    if (const auto track = player.trackId())
        return call(bus, name, QStringLiteral("SetPosition"),
                    {QVariant::fromValue(QDBusObjectPath(*track)), QVariant::fromValue(positionMicros)});
    return call(bus, name, QStringLiteral("Seek"), {QVariant::fromValue(positionMicros - player.positionMicros)});
}

} // namespace MprisCommands
