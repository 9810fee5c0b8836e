#include "design/PolylineStroke.hpp"

#include "design/PaintedProperty.hpp"

#include <QPainter>

#include <algorithm>

PolylineStroke::PolylineStroke(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void PolylineStroke::setPoints(const QList<QPointF>& points)
{
    setPaintedProperty(*this, m_points, points, &PolylineStroke::appearanceChanged);
}

void PolylineStroke::setColor(const QColor& color)
{
    setPaintedProperty(*this, m_color, color, &PolylineStroke::appearanceChanged);
}

void PolylineStroke::setLineWidth(double width)
{
    width = std::max(0.0, width);
    setPaintedProperty(*this, m_lineWidth, width, &PolylineStroke::appearanceChanged);
}

void PolylineStroke::paint(QPainter* painter)
{
    if (m_points.size() < 2 || m_lineWidth <= 0 || m_color.alpha() == 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(m_color, m_lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter->drawPolyline(m_points.constData(), int(m_points.size()));
}
