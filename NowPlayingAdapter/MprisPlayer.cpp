#include "MprisPlayer.hpp"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace Mpris {

bool isPlayerName(const QString& busName)
{
    return busName.startsWith(QLatin1String(namePrefix)) && busName.size() > int(qstrlen(namePrefix));
}

QVariant plain(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return plain(value.value<QDBusVariant>().variant());
    if (value.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return value;
    const QDBusArgument argument = value.value<QDBusArgument>();
    switch (argument.currentType()) {
    case QDBusArgument::MapType: {
        QVariantMap map;
        argument.beginMap();
        while (!argument.atEnd()) {
            argument.beginMapEntry();
            const QVariant key = plain(argument.asVariant());
            const QVariant entry = plain(argument.asVariant());
            argument.endMapEntry();
            map.insert(key.toString(), entry);
        }
        argument.endMap();
        return map;
    }
    case QDBusArgument::ArrayType: {
        QVariantList list;
        argument.beginArray();
        while (!argument.atEnd())
            list << plain(argument.asVariant());
        argument.endArray();
        return list;
    }
    case QDBusArgument::StructureType: {
        QVariantList fields;
        argument.beginStructure();
        while (!argument.atEnd())
            fields << plain(argument.asVariant());
        argument.endStructure();
        return fields;
    }
    default:
        return plain(argument.asVariant());
    }
}

QDBusMessage getAll(const QString& busName, const char* interface)
{
    QDBusMessage call = QDBusMessage::createMethodCall(busName, QLatin1String(objectPath),
                                                       QStringLiteral("org.freedesktop.DBus.Properties"),
                                                       QStringLiteral("GetAll"));
    call << QString::fromLatin1(interface);
    return call;
}

QVariantMap propertiesOf(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return plain(reply.arguments().constFirst()).toMap();
}

QVariantMap properties(const QDBusConnection& bus, const QString& busName, const char* interface)
{
    return propertiesOf(bus.call(getAll(busName, interface), QDBus::Block, callTimeout));
}

QStringList playerNames(const QDBusConnection& bus)
{
    if (!bus.interface())
        return {};
    const QDBusReply<QStringList> names = bus.interface()->registeredServiceNames();
    QStringList players;
    for (const QString& name : names.value()) {
        if (isPlayerName(name))
            players << name;
    }
    players.sort();
    return players;
}

} // namespace Mpris

QString MprisPlayer::bundleIdentifier() const
{
    if (!desktopEntry.isEmpty())
        return desktopEntry;
    return busName.mid(int(qstrlen(Mpris::namePrefix)));
}

std::optional<QString> MprisPlayer::trackId() const
{
    const QString id = metadata.value(QStringLiteral("mpris:trackid")).toString();
    // MPRIS names this object path when a player has no current track.
    if (id.isEmpty() || id == QLatin1String("/org/mpris/MediaPlayer2/TrackList/NoTrack"))
        return std::nullopt;
    return id;
}

namespace {
constexpr double maximumRate = 1000;
} // namespace

void MprisPlayer::applyPlayerProperties(const QVariantMap& values, qint64 nowMicros)
{
    bool newTrack = false;
    if (const auto it = values.find(QStringLiteral("Metadata")); it != values.end()) {
        const QVariantMap next = it->toMap();
        newTrack = next != metadata;
        metadata = next;
    }
    if (const auto it = values.find(QStringLiteral("PlaybackStatus")); it != values.end())
        playbackStatus = it->toString();
    if (const auto it = values.find(QStringLiteral("Rate")); it != values.end()) {
        bool ok = false;
        const double value = it->toDouble(&ok);
        // No player plays a thousand times faster than real time; a rate beyond that (or not a
        // number) would carry the position past what a count of microseconds holds.
        if (ok && std::isfinite(value))
            rate = std::clamp(value, -maximumRate, maximumRate);
    }
    if (const auto it = values.find(QStringLiteral("Position")); it != values.end()) {
        bool ok = false;
        const qint64 value = it->toLongLong(&ok);
        if (ok) {
            positionMicros = value;
            positionReadAtMicros = nowMicros;
            reportsPosition = true;
            return;
        }
    }
    if (!reportsPosition && (positionReadAtMicros == 0 || newTrack)) {
        positionMicros = 0;
        positionReadAtMicros = nowMicros;
    }
}

void MprisPlayer::applyAnnouncedProperties(const QVariantMap& values, qint64 nowMicros)
{
    if (isPlaying() && rate > 0 && positionReadAtMicros > 0 && nowMicros > positionReadAtMicros
        && !values.contains(QStringLiteral("Position"))) {
        // Held inside what a count of microseconds holds, and added without wrapping round.
        const double moved = std::clamp(double(nowMicros - positionReadAtMicros) * rate, -9e18, 9e18);
        if (__builtin_add_overflow(positionMicros, qint64(moved), &positionMicros))
            positionMicros = moved > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
        positionReadAtMicros = nowMicros;
    }
    applyPlayerProperties(values, nowMicros);
}

qint64 currentMicros()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}
