#include "design/ArcRing.hpp"

#include "design/PaintedProperty.hpp"
#include "design/PixelCoverage.hpp"

#include <QImage>
#include <QPainter>
#include <QtMath>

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
    // Drawn pixel by pixel from each pixel's distance to the line and then put down as one
    // picture: small and cheap for the badge's ring, which repaints behind a closed panel, where
    // stroking the path would hand the spans of every repaint to Qt's worker threads.
    const QTransform device = painter->deviceTransform();
    const double scale = std::max(1e-3, std::hypot(device.m11(), device.m12()));
    const QSize pixels(int(std::ceil(width() * scale)), int(std::ceil(height() * scale)));
    if (pixels.isEmpty())
        return;
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);

    const double cx = width() / 2 * scale;
    const double cy = height() / 2 * scale;
    const double ringRadius = radius * scale;
    const double halfLine = m_lineWidth * scale / 2;
    const double sweep = std::clamp(m_sweepAngle, -360.0, 360.0);
    const bool hasArc = m_color.alpha() > 0 && sweep != 0;
    const bool hasTrack = m_trackColor.alpha() > 0;
    // The arc as a clockwise run from `from` over `span` degrees, with its two round ends.
    const double span = std::abs(sweep);
    const double from = sweep >= 0 ? m_startAngle : m_startAngle + sweep;
    const auto endAt = [&](double degrees) {
        const double angle = qDegreesToRadians(degrees);
        return QPointF(cx + ringRadius * std::cos(angle), cy + ringRadius * std::sin(angle));
    };
    const QPointF firstEnd = endAt(from);
    const QPointF lastEnd = endAt(from + span);
    using namespace PixelCoverage;
    const Premultiplied arcColour = premultiplied(m_color);
    const Premultiplied trackColour = premultiplied(m_trackColor);

    for (int y = 0; y < pixels.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const double dy = y + 0.5 - cy;
        for (int x = 0; x < pixels.width(); ++x) {
            const double dx = x + 0.5 - cx;
            const double fromLine = std::abs(std::hypot(dx, dy) - ringRadius) - halfLine;
            Premultiplied pixel;
            if (hasTrack)
                pixel = covering(trackColour, coverageAt(fromLine));
            if (hasArc) {
                double distance = fromLine;
                if (span < 360) {
                    double along = std::fmod(qRadiansToDegrees(std::atan2(dy, dx)) - from, 360.0);
                    if (along < 0)
                        along += 360;
                    if (along > span) {
                        const QPointF p(x + 0.5, y + 0.5);
                        distance = std::min(std::hypot(p.x() - firstEnd.x(), p.y() - firstEnd.y()),
                                            std::hypot(p.x() - lastEnd.x(), p.y() - lastEnd.y()))
                                   - halfLine;
                    }
                }
                // The arc over the track.
                pixel = over(covering(arcColour, coverageAt(distance)), pixel);
            }
            line[x] = PixelCoverage::pixel(pixel);
        }
    }
    painter->drawImage(QRectF(0, 0, pixels.width() / scale, pixels.height() / scale), picture);
}
