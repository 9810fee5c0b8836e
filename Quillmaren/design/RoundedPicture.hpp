#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QVideoFrame>
#include <QtQml/qqmlregistration.h>

class QQuickImageResponse;
class QVideoSink;

// A picture filling the item, cropped to the item's proportions around its centre, with the corners
// rounded by `radius` and smoothed, drawn by either scene-graph backend (no offscreen layer, no
// shader). The picture is `source` (a file, a "data:" URL or an image provider's "image://" URL; a
// provider that answers later is waited for) or, while frames arrive, the latest frame of
// `videoSink`. `mirrored` flips it left to right. The picture's own size is the item's implicit
// size; `status` follows the numbering of Image's status (Null, Ready, Loading, Error). Each source
// is decoded once, when set.
class RoundedPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY mirroredChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QVideoSink* videoSink READ videoSink CONSTANT)

public:
    enum Status { Null, Ready, Loading, Error };
    Q_ENUM(Status)

    explicit RoundedPicture(QQuickItem* parent = nullptr);
    ~RoundedPicture() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    double radius() const { return m_radius; }
    void setRadius(double radius);
    bool mirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);
    Status status() const { return m_status; }
    // Made when first asked for; frames it receives replace the source's picture.
    QVideoSink* videoSink();

    void paint(QPainter* painter) override;

    // The part of a picture of `picture` size that fills `bounds` with the proportions kept, around
    // its centre.
    static QRectF croppedSource(QSizeF picture, QSizeF bounds);
    // The bytes of a "data:" URL (base64 or percent-encoded); nothing for another URL.
    static std::optional<QByteArray> dataUrlBytes(const QUrl& url);

signals:
    void sourceChanged();
    void radiusChanged();
    void mirroredChanged();
    void statusChanged();

protected:
    void componentComplete() override;

private:
    void load();
    void finish(QImage picture);
    void dropResponse();
    void setStatus(Status status);

    QUrl m_source;
    double m_radius = 0;
    bool m_mirrored = false;
    Status m_status = Null;
    QImage m_picture;
    QPointer<QQuickImageResponse> m_response;
    QVideoSink* m_sink = nullptr;
    QVideoFrame m_frame;
};
