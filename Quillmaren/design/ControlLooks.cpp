#include "design/ControlLooks.hpp"

#include "design/SharedControls.hpp"

#include <cmath>

ControlLooks::ControlLooks(QObject* parent) : QObject(parent) {}

QEasingCurve ControlLooks::surfaceEasing() const
{
    static const QEasingCurve curve = SharedControls::surfaceSpring.easingCurve();
    return curve;
}

int ControlLooks::surfaceDuration() const
{
    return int(std::lround(SharedControls::surfaceSpring.settleDuration() * 1000));
}

QEasingCurve ControlLooks::chipEasing() const
{
    static const QEasingCurve curve = SharedControls::chipSpring.easingCurve();
    return curve;
}

int ControlLooks::chipDuration() const
{
    return int(std::lround(SharedControls::chipSpring.settleDuration() * 1000));
}

QColor ControlLooks::surfaceFill(bool pressed, bool selected, bool hovering) const
{
    return SharedControls::surface(pressed, selected, hovering).fill;
}

double ControlLooks::surfaceScale(bool pressed, bool selected, bool hovering) const
{
    return SharedControls::surface(pressed, selected, hovering).scale;
}

QColor ControlLooks::chipGlassTint(bool selected) const
{
    return SharedControls::chip(selected).glassTint;
}

QColor ControlLooks::chipBacking(bool selected) const
{
    return SharedControls::chip(selected).backing;
}

double ControlLooks::pressScale(bool pressed) const
{
    return SharedControls::press(pressed).scale;
}

double ControlLooks::pressOpacity(bool pressed) const
{
    return SharedControls::press(pressed).opacity;
}

ControlLooks::CircleBackground ControlLooks::circleBackground(bool hasTint, bool panelIsKey) const
{
    switch (SharedControls::glassCircle(hasTint, panelIsKey)) {
    case SharedControls::CircleBackground::glass:
        return Glass;
    case SharedControls::CircleBackground::tintedGlass:
        return TintedGlass;
    case SharedControls::CircleBackground::flatTint:
        return FlatTint;
    }
    return Glass;
}
