#include "design/SharedControls.hpp"

#include "design/Design.hpp"

#include <QPointF>

#include <cmath>
#include <numbers>

namespace SharedControls {

SurfaceLook surface(bool pressed, bool selected, bool hovering)
{
    if (pressed)
        return {Design::pressedFill(), 0.96};
    if (selected)
        return {Design::selectedFill(), 1};
    if (hovering)
        return {Design::hoverFill(), 1};
    return {QColor(Qt::transparent), 1};
}

ChipLook chip(bool selected)
{
    if (!selected)
        return {QColor(Qt::transparent), QColor(Qt::transparent)};
    QColor tint(Qt::white);
    tint.setAlphaF(0.3f);
    return {tint, Design::surfaceFill()};
}

PressLook press(bool pressed)
{
    return pressed ? PressLook{0.92, 0.85} : PressLook{1, 1};
}

CircleBackground glassCircle(bool hasTint, bool panelIsKey)
{
    if (!hasTint)
        return CircleBackground::glass;
    return panelIsKey ? CircleBackground::tintedGlass : CircleBackground::flatTint;
}

double Spring::position(double seconds) const
{
    if (seconds <= 0)
        return 0;
    const double omega = 2 * std::numbers::pi / response;
    const double zeta = dampingFraction;
    if (zeta >= 1) // critically (or over-) damped: no oscillation
        return 1 - std::exp(-omega * seconds) * (1 + omega * seconds);
    const double damped = omega * std::sqrt(1 - zeta * zeta);
    const double envelope = std::exp(-zeta * omega * seconds);
    return 1 - envelope * (std::cos(damped * seconds) + zeta * omega / damped * std::sin(damped * seconds));
}

double Spring::settleDuration() const
{
    const double omega = 2 * std::numbers::pi / response;
    const double decay = std::min(dampingFraction, 1.0) * omega;
    return std::log(1000.0) / decay;
}

namespace {
// The motion of a spring depends on time only through time ÷ response, and its settle duration is
// proportional to the response: over its own settle duration the motion is the same for every
// response. Custom easing functions carry no data, hence one function per damping fraction.
template <int dampingPermille>
qreal springEasing(qreal progress)
{
    constexpr Spring unit{1.0, dampingPermille / 1000.0};
    return progress >= 1 ? 1 : unit.position(progress * unit.settleDuration());
}
} // namespace

QEasingCurve Spring::easingCurve() const
{
    QEasingCurve curve;
    const int permille = int(std::lround(dampingFraction * 1000));
    if (permille == 850)
        curve.setCustomType(&springEasing<850>);
    else if (permille >= 1000)
        curve.setCustomType(&springEasing<1000>);
    else
        curve.setType(QEasingCurve::OutCubic); // add an instance above for another damping fraction
    return curve;
}

} // namespace SharedControls
