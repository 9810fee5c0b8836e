#include "shelf/DropItemPreview.hpp"

#include "shelf/TrayDrop.hpp"

#include <QPainter>
#include <QPainterPath>

DropItemPreview::DropItemPreview(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void DropItemPreview::setItemId(const QString& id)
{
    if (m_itemId == id)
        return;
    m_itemId = id;
    emit itemIdChanged();
    decodeIfNeeded();
}

void DropItemPreview::setShelf(TrayDrop* shelf)
{
    if (m_shelf == shelf)
        return;
    m_shelf = shelf;
    emit shelfChanged();
    m_decodedFor.reset(); // another shelf: the same id may name another picture
    decodeIfNeeded();
}

void DropItemPreview::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    decodeIfNeeded();
}

void DropItemPreview::decodeIfNeeded()
{
    // The properties arrive one after the other while the tile is made: decode once, when made.
    if (!isComponentComplete() || !m_shelf || m_decodedFor == m_itemId)
        return;
    m_decodedFor = m_itemId;
    const auto item = m_shelf->item(m_itemId);
    m_picture = item ? QImage::fromData(item->workspacePreviewImageData) : QImage();
    ++m_decodes;
    emit pictureChanged();
    update();
}

QRectF DropItemPreview::fitted(QSizeF size, QRectF bounds)
{
    if (size.isEmpty() || bounds.isEmpty())
        return {};
    const QSizeF scaled = size.scaled(bounds.size(), Qt::KeepAspectRatio);
    return QRectF(bounds.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled);
}

void DropItemPreview::paint(QPainter* painter)
{
    if (m_picture.isNull())
        return;
    const QRectF target = fitted(m_picture.size(), boundingRect());
    QPainterPath clip;
    clip.addRoundedRect(target, cornerRadius, cornerRadius);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setClipPath(clip);
    painter->drawImage(target, m_picture);
}
