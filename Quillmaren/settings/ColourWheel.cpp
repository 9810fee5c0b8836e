#include "settings/ColourWheel.hpp"

#include <QConicalGradient>
#include <QPainter>

#include <algorithm>

ColourWheel::ColourWheel(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ColourWheel::paint(QPainter* painter)
{
    const double radius = std::min(width(), height()) / 2;
    if (radius <= 0)
        return;
    const QPointF centre(width() / 2, height() / 2);
    QConicalGradient wheel(centre, 0);
    wheel.setStops({{0.0, QColor(0xff3b30)}, {0.17, QColor(0xff9500)}, {0.33, QColor(0xffcc00)},
        {0.5, QColor(0x34c759)}, {0.67, QColor(0x007aff)}, {0.83, QColor(0xaf52de)}, {1.0, QColor(0xff3b30)}});
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(wheel);
    painter->drawEllipse(centre, radius, radius);
}
