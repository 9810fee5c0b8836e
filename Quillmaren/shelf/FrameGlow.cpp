#include "shelf/FrameGlow.hpp"

#include "design/ImageHelpers.hpp"
#include "design/PaintedProperty.hpp"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

FrameGlow::FrameGlow(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void FrameGlow::setColor(const QColor& color)
{
    if (setPaintedProperty(*this, m_color, color, &FrameGlow::appearanceChanged))
        m_picture = QImage();
}

void FrameGlow::setRadius(double radius)
{
    if (setPaintedProperty(*this, m_radius, std::max(0.0, radius), &FrameGlow::appearanceChanged))
        m_picture = QImage();
}

void FrameGlow::setLineWidth(double width)
{
    if (setPaintedProperty(*this, m_lineWidth, std::max(0.0, width), &FrameGlow::appearanceChanged))
        m_picture = QImage();
}

void FrameGlow::setReach(int reach)
{
    if (setPaintedProperty(*this, m_reach, std::max(0, reach), &FrameGlow::appearanceChanged))
        m_picture = QImage();
}

void FrameGlow::setSpread(double spread)
{
    if (setPaintedProperty(*this, m_spread, std::clamp(spread, 0.0, 0.95), &FrameGlow::appearanceChanged))
        m_picture = QImage();
}

QImage FrameGlow::render(QSize size, const QColor& color, double radius, double lineWidth, int reach, double spread)
{
    if (size.isEmpty())
        return {};
    const QRectF frame = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(reach, reach, -reach, -reach);
    QPainterPath line;
    if (!frame.isEmpty() && lineWidth > 0) {
        const double r = std::min({radius, frame.width() / 2, frame.height() / 2});
        const double inset = std::min({lineWidth, frame.width() / 2, frame.height() / 2});
        line.addRoundedRect(frame, r, r);
        QPainterPath inner;
        inner.addRoundedRect(
            frame.adjusted(inset, inset, -inset, -inset), std::max(0.0, r - inset), std::max(0.0, r - inset));
        line = line.subtracted(inner);
    }
    const int width = size.width();
    const int height = size.height();
    const std::vector<float> plane = App::coveragePlane(line, size);
    // A blur of radius `reach` with 2 × reach + 1 samples.
    const std::vector<float> halo = App::gaussianBlurred(plane, width, height, reach, (reach + 1) / 3.3333);
    const double strength = 1 / ((1 - spread) * (1 - spread));

    const double opacity = color.alphaF();
    const int red = color.red();
    const int green = color.green();
    const int blue = color.blue();
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::size_t at = std::size_t(y * width + x);
            // The line itself lies over its halo.
            const double source = plane[at];
            const double glow = std::min(1.0, halo[at] * strength);
            const double alpha = (source + glow * (1 - source)) * opacity;
            row[x] = qPremultiply(qRgba(red, green, blue, int(std::lround(alpha * 255))));
        }
    }
    return picture;
}

void FrameGlow::paint(QPainter* painter)
{
    const QSize size(int(std::ceil(width())), int(std::ceil(height())));
    if (m_picture.size() != size)
        m_picture = render(size, m_color, m_radius, m_lineWidth, m_reach, m_spread);
    if (!m_picture.isNull())
        painter->drawImage(QPointF(0, 0), m_picture);
}
