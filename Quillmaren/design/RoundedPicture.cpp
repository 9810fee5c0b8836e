#include "design/RoundedPicture.hpp"

#include "design/PaintedProperty.hpp"

#include <QPainter>
#include <QQmlEngine>
#include <QQmlFile>
#include <QQuickImageProvider>
#include <QVideoSink>

#include <algorithm>

RoundedPicture::RoundedPicture(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

RoundedPicture::~RoundedPicture()
{
    dropResponse();
}

void RoundedPicture::setSource(const QUrl& source)
{
    if (m_source == source)
        return;
    m_source = source;
    emit sourceChanged();
    load();
}

void RoundedPicture::setRadius(double radius)
{
    radius = std::max(0.0, radius);
    setPaintedProperty(*this, m_radius, radius, &RoundedPicture::radiusChanged);
}

void RoundedPicture::setMirrored(bool mirrored)
{
    setPaintedProperty(*this, m_mirrored, mirrored, &RoundedPicture::mirroredChanged);
}

QVideoSink* RoundedPicture::videoSink()
{
    if (!m_sink) {
        m_sink = new QVideoSink(this);
        connect(m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            m_frame = frame;
            if (frame.isValid())
                setImplicitSize(frame.width(), frame.height());
            update();
        });
    }
    return m_sink;
}

void RoundedPicture::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    load();
}

void RoundedPicture::setStatus(Status status)
{
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged();
}

void RoundedPicture::dropResponse()
{
    if (!m_response)
        return;
    m_response->disconnect(this);
    m_response->cancel();
    m_response->deleteLater();
    m_response = nullptr;
}

std::optional<QByteArray> RoundedPicture::dataUrlBytes(const QUrl& url)
{
    if (url.scheme() != QLatin1String("data"))
        return std::nullopt;
    const QByteArray text = url.toEncoded(QUrl::RemoveScheme);
    const qsizetype comma = text.indexOf(',');
    if (comma < 0)
        return QByteArray();
    const QByteArray header = text.left(comma);
    const QByteArray payload = QByteArray::fromPercentEncoding(text.mid(comma + 1));
    if (header.endsWith(";base64"))
        return QByteArray::fromBase64(payload);
    return payload;
}

void RoundedPicture::load()
{
    // Properties arrive one after the other while the item is made: load once, when made.
    if (!isComponentComplete())
        return;
    dropResponse();
    m_picture = QImage();
    update();
    if (m_source.isEmpty()) {
        setStatus(Null);
        return;
    }
    if (const auto bytes = dataUrlBytes(m_source)) {
        finish(QImage::fromData(*bytes));
        return;
    }
    if (m_source.scheme() != QLatin1String("image")) {
        const QString path = QQmlFile::urlToLocalFileOrQrc(m_source);
        finish(path.isEmpty() ? QImage() : QImage(path));
        return;
    }
    QQmlEngine* engine = qmlEngine(this);
    auto* provider = engine ? dynamic_cast<QQuickImageProvider*>(engine->imageProvider(m_source.host())) : nullptr;
    const QString id = m_source.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
    if (!provider) {
        finish({});
        return;
    }
    switch (provider->imageType()) {
    case QQmlImageProviderBase::Image: {
        QSize size;
        finish(provider->requestImage(id, &size, {}));
        return;
    }
    case QQmlImageProviderBase::Pixmap: {
        QSize size;
        finish(provider->requestPixmap(id, &size, {}).toImage());
        return;
    }
    case QQmlImageProviderBase::ImageResponse: {
        auto* asynchronous = static_cast<QQuickAsyncImageProvider*>(provider);
        QQuickImageResponse* response = asynchronous->requestImageResponse(id, {});
        if (!response) {
            finish({});
            return;
        }
        m_response = response;
        setStatus(Loading);
        connect(
            response, &QQuickImageResponse::finished, this,
            [this, response] {
                if (response != m_response)
                    return;
                QImage picture;
                if (response->errorString().isEmpty()) {
                    if (QQuickTextureFactory* factory = response->textureFactory()) {
                        picture = factory->image();
                        delete factory;
                    }
                }
                m_response = nullptr;
                response->deleteLater();
                finish(std::move(picture));
            },
            Qt::QueuedConnection);
        return;
    }
    default:
        finish({});
        return;
    }
}

void RoundedPicture::finish(QImage picture)
{
    m_picture = std::move(picture);
    if (!m_picture.isNull())
        setImplicitSize(m_picture.width(), m_picture.height());
    setStatus(m_picture.isNull() ? Error : Ready);
    update();
}

QRectF RoundedPicture::croppedSource(QSizeF picture, QSizeF bounds)
{
    if (picture.isEmpty() || bounds.isEmpty())
        return {};
    const QSizeF kept = bounds.scaled(picture, Qt::KeepAspectRatio);
    return {(picture.width() - kept.width()) / 2, (picture.height() - kept.height()) / 2, kept.width(), kept.height()};
}

void RoundedPicture::paint(QPainter* painter)
{
    const QImage picture = m_frame.isValid() ? m_frame.toImage() : m_picture;
    const QRectF bounds = boundingRect();
    const QRectF source = croppedSource(picture.size(), bounds.size());
    if (source.isEmpty())
        return;
    // The picture as a brush under the rounded shape: its edge is smoothed like any filled path.
    const double scale = bounds.width() / source.width();
    QTransform place;
    if (m_mirrored)
        place.translate(bounds.width(), 0).scale(-1, 1);
    place.scale(scale, scale).translate(-source.x(), -source.y());
    QBrush brush(picture);
    brush.setTransform(place);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    const double radius = std::min({m_radius, bounds.width() / 2, bounds.height() / 2});
    painter->drawRoundedRect(bounds, radius, radius);
}
