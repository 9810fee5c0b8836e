#pragma once

#include <QImage>
#include <QPainter>
#include <QQuickPaintedItem>
#include <QRect>

// What a painted item draws, read back without a window: its `paint` run on a picture.
namespace PaintedPictures {

// A transparent picture of `size` points at `scale` device pixels per point.
inline QImage blank(QSize size, qreal scale = 1)
{
    QImage picture(size * scale, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    picture.setDevicePixelRatio(scale);
    return picture;
}

// The item painted at its own size into a transparent picture.
inline QImage painted(QQuickPaintedItem& item, qreal scale = 1)
{
    QImage picture = blank(item.size().toSize(), scale);
    QPainter painter(&picture);
    item.paint(&painter);
    return picture;
}

// The item sized to `size` points first.
inline QImage painted(QQuickPaintedItem& item, QSize size, qreal scale = 1)
{
    item.setSize(size);
    return painted(item, scale);
}

// The smallest rectangle holding every pixel with any ink.
inline QRect inked(const QImage& picture)
{
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 0)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace PaintedPictures
