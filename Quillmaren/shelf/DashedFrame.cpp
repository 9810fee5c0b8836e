#include "shelf/DashedFrame.hpp"

#include "design/PaintedProperty.hpp"

#include <QPainter>

#include <algorithm>

DashedFrame::DashedFrame(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void DashedFrame::setColor(const QColor& color)
{
    setPaintedProperty(*this, m_color, color, &DashedFrame::appearanceChanged);
}

void DashedFrame::setLineWidth(double width)
{
    width = std::max(0.0, width);
    setPaintedProperty(*this, m_lineWidth, width, &DashedFrame::appearanceChanged);
}

void DashedFrame::setRadius(double radius)
{
    radius = std::max(0.0, radius);
    setPaintedProperty(*this, m_radius, radius, &DashedFrame::appearanceChanged);
}

QPainterPath DashedFrame::outline(QSizeF size, double lineWidth, double radius)
{
    const double inset = lineWidth / 2;
    const QRectF line = QRectF(QPointF(0, 0), size).adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    if (line.isEmpty())
        return path;
    const double r = std::clamp(radius - inset, 0.0, std::min(line.width(), line.height()) / 2);
    const double d = 2 * r;
    path.moveTo(line.left() + r, line.top());
    path.lineTo(line.right() - r, line.top());
    path.arcTo(QRectF(line.right() - d, line.top(), d, d), 90, -90);
    path.lineTo(line.right(), line.bottom() - r);
    path.arcTo(QRectF(line.right() - d, line.bottom() - d, d, d), 0, -90);
    path.lineTo(line.left() + r, line.bottom());
    path.arcTo(QRectF(line.left(), line.bottom() - d, d, d), 270, -90);
    path.lineTo(line.left(), line.top() + r);
    path.arcTo(QRectF(line.left(), line.top(), d, d), 180, -90);
    return path;
}

void DashedFrame::paint(QPainter* painter)
{
    if (m_lineWidth <= 0 || m_color.alpha() == 0)
        return;
    QPen pen(m_color, m_lineWidth, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
    // The pattern counts in line widths; square ends lengthen each dash by a line width.
    pen.setDashPattern({6 / m_lineWidth, 5 / m_lineWidth});
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(outline(size(), m_lineWidth, m_radius));
}
