#include "shell/ArcRing.hpp"

#include <QPainter>

#include <algorithm>
#include <cmath>

ArcRing::ArcRing(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

template <typename T> void ArcRing::change(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    emit appearanceChanged();
    update();
}

void ArcRing::setColor(const QColor& color)
{
    change(m_color, color);
}
void ArcRing::setTrackColor(const QColor& color)
{
    change(m_trackColor, color);
}
void ArcRing::setLineWidth(double width)
{
    change(m_lineWidth, std::max(0.0, width));
}
void ArcRing::setStartAngle(double degrees)
{
    change(m_startAngle, degrees);
}
void ArcRing::setSweepAngle(double degrees)
{
    change(m_sweepAngle, degrees);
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
