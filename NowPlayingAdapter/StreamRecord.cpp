#include "StreamRecord.hpp"

#include <QJsonDocument>
#include <QJsonObject>

namespace StreamRecord {

namespace {

// "xesam:artist" is a list of names; some players send one text instead. Names that are empty or
// only white space are left out.
QString joinedArtists(const QVariant& value)
{
    QStringList names;
    if (value.metaType() == QMetaType::fromType<QString>()) {
        names << value.toString();
    } else {
        for (const QVariant& each : value.toList())
            names << each.toString();
    }
    names.removeIf([](const QString& name) { return name.trimmed().isEmpty(); });
    return names.join(QStringLiteral(", "));
}

QByteArray encode(bool diff, const QVariantMap& payload)
{
    QJsonObject record;
    record.insert(QStringLiteral("type"), QStringLiteral("data"));
    record.insert(QStringLiteral("diff"), diff);
    record.insert(QStringLiteral("payload"), QJsonObject::fromVariantMap(payload));
    return QJsonDocument(record).toJson(QJsonDocument::Compact);
}

} // namespace

QVariantMap payload(const MprisPlayer* player, const std::optional<QByteArray>& artworkBase64)
{
    QVariantMap fields;
    if (!player)
        return fields;
    const QVariantMap& metadata = player->metadata;
    fields.insert(QStringLiteral("bundleIdentifier"), player->bundleIdentifier());
    if (const auto title = metadata.find(QStringLiteral("xesam:title")); title != metadata.end())
        fields.insert(QStringLiteral("title"), title->toString());
    const QString artist = joinedArtists(metadata.value(QStringLiteral("xesam:artist")));
    if (!artist.isEmpty())
        fields.insert(QStringLiteral("artist"), artist);
    const QString album = metadata.value(QStringLiteral("xesam:album")).toString();
    if (!album.isEmpty())
        fields.insert(QStringLiteral("album"), album);

    const bool playing = player->isPlaying();
    fields.insert(QStringLiteral("playing"), playing);
    fields.insert(QStringLiteral("playbackRate"), playing && player->rate > 0 ? player->rate : 0.0);
    fields.insert(QStringLiteral("timestampEpochMicros"), player->positionReadAtMicros);
    fields.insert(QStringLiteral("elapsedTimeMicros"), std::max<qint64>(0, player->positionMicros));
    bool hasLength = false;
    const qint64 length = metadata.value(QStringLiteral("mpris:length")).toLongLong(&hasLength);
    if (hasLength && length > 0)
        fields.insert(QStringLiteral("durationMicros"), length);
    if (artworkBase64)
        fields.insert(QStringLiteral("artworkData"), QString::fromLatin1(*artworkBase64));
    return fields;
}

std::optional<QByteArray> line(const std::optional<QVariantMap>& previous, const QVariantMap& next)
{
    if (!previous)
        return encode(false, next);
    QVariantMap changes;
    for (auto it = next.begin(); it != next.end(); ++it) {
        const auto old = previous->find(it.key());
        if (old == previous->end() || *old != *it)
            changes.insert(it.key(), *it);
    }
    for (auto it = previous->begin(); it != previous->end(); ++it) {
        if (!next.contains(it.key()))
            changes.insert(it.key(), QVariant()); // null: the key is gone
    }
    if (changes.isEmpty())
        return std::nullopt;
    return encode(true, changes);
}

} // namespace StreamRecord
