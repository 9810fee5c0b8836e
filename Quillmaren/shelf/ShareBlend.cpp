#include "shelf/ShareBlend.hpp"

#include "design/PaintedProperty.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

ShareBlend::ShareBlend(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

QVariantList ShareBlend::colors() const
{
    QVariantList list;
    for (const QColor& colour : m_colors)
        list.append(colour);
    return list;
}

void ShareBlend::setColors(const QVariantList& colors)
{
    QList<QColor> list;
    for (const QVariant& value : colors)
        list.append(value.value<QColor>());
    if (list == m_colors)
        return;
    m_colors = list;
    emit appearanceChanged();
    update();
}

void ShareBlend::setPhase(double phase)
{
    setPaintedProperty(*this, m_phase, phase, &ShareBlend::appearanceChanged);
}

void ShareBlend::setRadius(double radius)
{
    setPaintedProperty(*this, m_radius, radius, &ShareBlend::appearanceChanged);
}

void ShareBlend::paint(QPainter* painter)
{
    if (m_colors.size() < 4 || width() <= 0 || height() <= 0)
        return;
    const QRectF bounds = boundingRect();
    QPainterPath shape;
    const double radius = std::clamp(m_radius, 0.0, std::min(width(), height()) / 2);
    shape.addRoundedRect(bounds, radius, radius);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);

    QLinearGradient blend(bounds.topLeft(), bounds.topRight());
    blend.setStops({{0.0, m_colors[0]}, {0.35, m_colors[1]}, {0.7, m_colors[2]}, {1.0, m_colors[3]}});
    painter->fillPath(shape, blend);

    painter->setClipPath(shape);
    for (int index = 0; index < 4; ++index) {
        const double angle = m_phase + index * std::numbers::pi / 2;
        const QPointF centre(
            width() / 2 + std::cos(angle) * width() * 0.3, height() / 2 + std::sin(angle) * height() * 0.3);
        const QColor inner = m_colors[(index + 1) % 4];
        QColor outer = inner;
        outer.setAlpha(0);
        // A circle of the tile's width, stretched to its height.
        QRadialGradient blob(QPointF(0, 0), width() * 0.55);
        blob.setStops({{0.0, inner}, {1.0, outer}});
        painter->save();
        painter->translate(centre);
        painter->scale(1, height() / width());
        painter->fillRect(QRectF(-width(), -width(), 2 * width(), 2 * width()), blob);
        painter->restore();
    }
}
