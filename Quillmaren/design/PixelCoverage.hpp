#pragma once

#include <QColor>
#include <QRgb>

#include <algorithm>
#include <cmath>

// Pictures worked out pixel by pixel (the rings and the notch's corners): how much of a pixel a
// shape covers, from the distance of the pixel's centre to the shape's edge, and colours
// premultiplied by that coverage, laid over one another and written as pixels.
namespace PixelCoverage {

// Red, green, blue and alpha in 0…1, the colours multiplied by the alpha.
struct Premultiplied {
    double r = 0, g = 0, b = 0, a = 0;
};

inline Premultiplied premultiplied(const QColor& color)
{
    const double a = color.alphaF();
    return {color.redF() * a, color.greenF() * a, color.blueF() * a, a};
}

// `colour` over as much of a pixel as `coverage` says.
inline Premultiplied covering(const Premultiplied& colour, double coverage)
{
    return {colour.r * coverage, colour.g * coverage, colour.b * coverage, colour.a * coverage};
}

// `top` laid over `under`.
inline Premultiplied over(const Premultiplied& top, const Premultiplied& under)
{
    const double rest = 1 - top.a;
    return {top.r + under.r * rest, top.g + under.g * rest, top.b + under.b * rest, top.a + under.a * rest};
}

// How much of a pixel a shape covers, from the signed distance (in pixels) of the pixel's centre
// to the shape's edge, negative inside: half a pixel either side of the edge it goes from all to
// nothing.
inline double coverageAt(double distance)
{
    return std::clamp(0.5 - distance, 0.0, 1.0);
}

// The pixel of a premultiplied ARGB picture.
inline QRgb pixel(const Premultiplied& colour)
{
    const auto byte = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return qRgba(byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a));
}

} // namespace PixelCoverage
