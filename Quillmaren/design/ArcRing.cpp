#include "design/ArcRing.hpp"

#include "design/PaintedProperty.hpp"

#include <QPainter>

#include <algorithm>
#include <cmath>

ArcRing::ArcRing(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ArcRing::setColor(const QColor& color)
{
    setPaintedProperty(*this, m_color, color, &ArcRing::appearanceChanged);
}

void ArcRing::setTrackColor(const QColor& color)
{
    setPaintedProperty(*this, m_trackColor, color, &ArcRing::appearanceChanged);
}

void ArcRing::setLineWidth(double width)
{
    setPaintedProperty(*this, m_lineWidth, std::max(0.0, width), &ArcRing::appearanceChanged);
}

void ArcRing::setStartAngle(double degrees)
{
    setPaintedProperty(*this, m_startAngle, degrees, &ArcRing::appearanceChanged);
}

void ArcRing::setSweepAngle(double degrees)
{
    setPaintedProperty(*this, m_sweepAngle, degrees, &ArcRing::appearanceChanged);
}

void ArcRing::paint(QPainter* painter)
{
    const double side = std::min(width(), height());
    const double radius = (side - m_lineWidth) / 2;
    if (radius <= 0 || m_lineWidth <= 0)
        return;
    const QRectF circle(width() / 2 - radius, height() / 2 - radius, 2 * radius, 2 * radius);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    if (m_trackColor.alpha() > 0) {
        painter->setPen(QPen(m_trackColor, m_lineWidth, Qt::SolidLine, Qt::FlatCap));
        painter->drawEllipse(circle);
    }
    const double sweep = std::clamp(m_sweepAngle, -360.0, 360.0);
    if (m_color.alpha() > 0 && sweep != 0) {
        painter->setPen(QPen(m_color, m_lineWidth, Qt::SolidLine, Qt::RoundCap));
        // QPainter counts sixteenths of a degree, counter-clockwise.
        painter->drawArc(circle, int(std::lround(-m_startAngle * 16)), int(std::lround(-sweep * 16)));
    }
}
