#include "FakeServices.hpp"

#include "Clock.hpp"
#include "notch/QmlValue.hpp"

#include <QBuffer>
#include <QImage>
#include <QJSValue>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>

namespace {

// A sunset over the sea: the cover of every test track that has one.
QByteArray cover()
{
    QImage image(300, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 300, 300);
    sky.setColorAt(0, QColor(0x1d, 0x3b, 0x6f));
    sky.setColorAt(1, QColor(0xd9, 0x6c, 0x4a));
    painter.fillRect(image.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf4, 0xd3, 0x5e));
    painter.drawEllipse(QPointF(200, 110), 46, 46);
    painter.setBrush(QColor(0x10, 0x14, 0x22));
    painter.drawRect(0, 210, 300, 90);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

FakeNowPlayingService::FakeNowPlayingService(InstalledApplications* applications)
    : NowPlayingService(Settings{QString(), nullptr, nullptr, applications, &queue, &queue})
{
}

void FakeNowPlayingService::set(const QVariant& track)
{
    QJsonObject payload;
    if (track.metaType() == QMetaType::fromType<NowPlayingTrack>()) {
        const auto& value = *static_cast<const NowPlayingTrack*>(track.constData());
        payload.insert(QStringLiteral("bundleIdentifier"), value.bundleIdentifier);
        payload.insert(QStringLiteral("title"), value.title);
        if (value.artist)
            payload.insert(QStringLiteral("artist"), *value.artist);
        if (value.album)
            payload.insert(QStringLiteral("album"), *value.album);
        payload.insert(QStringLiteral("playing"), value.isPlaying);
        payload.insert(QStringLiteral("playbackRate"), value.playbackRate);
        payload.insert(QStringLiteral("timestampEpochMicros"), value.timestamp.unixSeconds() * 1e6);
        payload.insert(QStringLiteral("elapsedTimeMicros"), value.elapsed * 1e6);
        if (value.duration)
            payload.insert(QStringLiteral("durationMicros"), *value.duration * 1e6);
        if (value.artworkData)
            payload.insert(QStringLiteral("artworkData"), QString::fromLatin1(value.artworkData->toBase64()));
    } else if (QmlValue::isPresent(track)) {
        const QVariant plain = track.metaType() == QMetaType::fromType<QJSValue>() ? track.value<QJSValue>().toVariant()
                                                                                   : track;
        const QVariantMap fields = plain.toMap();
        const bool playing = fields.value(QStringLiteral("isPlaying")).toBool();
        payload.insert(QStringLiteral("bundleIdentifier"),
                       fields.value(QStringLiteral("bundleIdentifier"), QStringLiteral("player")).toString());
        payload.insert(QStringLiteral("title"), fields.value(QStringLiteral("title")).toString());
        for (const char* key : {"artist", "album"}) {
            const QString text = fields.value(QString::fromLatin1(key)).toString();
            if (!text.isEmpty())
                payload.insert(QString::fromLatin1(key), text);
        }
        payload.insert(QStringLiteral("playing"), playing);
        payload.insert(QStringLiteral("playbackRate"), playing ? 1.0 : 0.0);
        // The views extrapolate from the wall clock.
        payload.insert(QStringLiteral("timestampEpochMicros"), Clock::system().now().unixSeconds() * 1e6);
        payload.insert(QStringLiteral("elapsedTimeMicros"), fields.value(QStringLiteral("elapsed")).toDouble() * 1e6);
        if (fields.contains(QStringLiteral("duration")))
            payload.insert(QStringLiteral("durationMicros"), fields.value(QStringLiteral("duration")).toDouble() * 1e6);
        if (fields.value(QStringLiteral("artwork")).toBool())
            payload.insert(QStringLiteral("artworkData"), QString::fromLatin1(cover().toBase64()));
    }
    const QJsonObject record{{QStringLiteral("type"), QStringLiteral("data")},
                             {QStringLiteral("diff"), false},
                             {QStringLiteral("payload"), payload}};
    feed(QJsonDocument(record).toJson(QJsonDocument::Compact));
}
