#include "shell/PolylineStroke.hpp"

#include <QPainter>

#include <algorithm>

PolylineStroke::PolylineStroke(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void PolylineStroke::setPoints(const QList<QPointF>& points)
{
    if (m_points == points)
        return;
    m_points = points;
    emit appearanceChanged();
    update();
}

void PolylineStroke::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit appearanceChanged();
    update();
}

void PolylineStroke::setLineWidth(double width)
{
    width = std::max(0.0, width);
    if (m_lineWidth == width)
        return;
    m_lineWidth = width;
    emit appearanceChanged();
    update();
}

void PolylineStroke::paint(QPainter* painter)
{
    if (m_points.size() < 2 || m_lineWidth <= 0 || m_color.alpha() == 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(m_color, m_lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter->drawPolyline(m_points.constData(), int(m_points.size()));
}
