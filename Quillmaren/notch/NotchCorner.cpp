#include "notch/NotchCorner.hpp"

#include "design/PaintedProperty.hpp"
#include "design/PixelCoverage.hpp"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <algorithm>
#include <cmath>
#include <utility>

NotchCorner::NotchCorner(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void NotchCorner::setColor(const QColor& color)
{
    m_pictureDirty |= setPaintedProperty(*this, m_color, color, &NotchCorner::appearanceChanged);
}

void NotchCorner::setCentre(Qt::Corner corner)
{
    m_pictureDirty |= setPaintedProperty(*this, m_centre, corner, &NotchCorner::appearanceChanged);
}

void NotchCorner::setInside(bool inside)
{
    m_pictureDirty |= setPaintedProperty(*this, m_inside, inside, &NotchCorner::appearanceChanged);
}

void NotchCorner::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        m_pictureDirty = true;
        update();
    }
}

QImage NotchCorner::picture(qreal scale) const
{
    // In device pixels: the square's sides, the circle's radius and its centre.
    const double across = width() * scale;
    const double down = height() * scale;
    const QSize pixels(int(std::ceil(across)), int(std::ceil(down)));
    if (pixels.isEmpty())
        return {};
    const double radius = across;
    const bool right = m_centre == Qt::TopRightCorner || m_centre == Qt::BottomRightCorner;
    const bool bottom = m_centre == Qt::BottomLeftCorner || m_centre == Qt::BottomRightCorner;
    const double cx = right ? across : 0;
    const double cy = bottom ? down : 0;
    const PixelCoverage::Premultiplied colour = PixelCoverage::premultiplied(m_color);

    // Within half a pixel of the circle the coverage changes; nearer the centre it is whole,
    // farther out none: compared as squares, so most pixels need no root.
    const double innerSquare = radius > 0.5 ? (radius - 0.5) * (radius - 0.5) : -1;
    const double outerSquare = (radius + 0.5) * (radius + 0.5);
    QImage made(pixels, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(made.scanLine(y));
        // The part of this row the square covers (the last row may be cut).
        const double rowShare = std::clamp(down - y, 0.0, 1.0);
        const double dy = y + 0.5 - cy;
        for (int x = 0; x < pixels.width(); ++x) {
            const double share = rowShare * std::clamp(across - x, 0.0, 1.0);
            const double dx = x + 0.5 - cx;
            const double square = dx * dx + dy * dy;
            const double within = square <= innerSquare ? 1.0
                : square >= outerSquare                 ? 0.0
                                                        : PixelCoverage::coverageAt(std::sqrt(square) - radius);
            line[x] = PixelCoverage::pixel(PixelCoverage::covering(colour, share * (m_inside ? within : 1 - within)));
        }
    }
    made.setDevicePixelRatio(scale);
    return made;
}

namespace {

// The picture's node, and the texture it shows, which it frees with itself (on the thread that
// renders).
class CornerNode final : public QSGNode {
public:
    ~CornerNode() override { delete texture; }

    QSGImageNode* image = nullptr;
    QSGTexture* texture = nullptr;
    qreal scale = 0;
};

} // namespace

QSGNode* NotchCorner::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* node = static_cast<CornerNode*>(oldNode);
    QQuickWindow* shown = window();
    if (!shown || width() <= 0 || height() <= 0 || m_color.alpha() == 0) {
        delete node;
        return nullptr;
    }
    const qreal scale = shown->effectiveDevicePixelRatio();
    const bool fresh = !node || m_pictureDirty || node->scale != scale;
    if (!node) {
        node = new CornerNode;
        node->image = shown->createImageNode();
        node->image->setFiltering(QSGTexture::Nearest);
        node->image->setOwnsTexture(false);
        node->appendChildNode(node->image);
    }
    const QImage made = fresh ? picture(scale) : QImage();
    if (!made.isNull()) {
        QSGTexture* texture = shown->createTextureFromImage(made, QQuickWindow::TextureHasAlphaChannel);
        node->image->setTexture(texture);
        delete std::exchange(node->texture, texture);
        node->image->setSourceRect(QRectF(QPointF(0, 0), texture->textureSize()));
        node->image->setRect(QRectF(QPointF(0, 0), made.deviceIndependentSize()));
        node->scale = scale;
        m_pictureDirty = false;
    }
    return node;
}
