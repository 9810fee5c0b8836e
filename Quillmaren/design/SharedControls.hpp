#pragma once

#include <QColor>
#include <QEasingCurve>

// What the shared controls show in each state. The QML controls (IconButtonStyle, RowButtonStyle,
// ChipStyle, PressScaleStyle, GlassCircle) only draw what these functions decide.
namespace SharedControls {

// The fill and scale of an interactive surface (icon and row buttons).
struct SurfaceLook {
    QColor fill; // transparent when the surface shows no fill
    double scale = 1;
    bool operator==(const SurfaceLook&) const = default;
};

// First match wins: pressed (0.28, scale 0.96), selected (0.22), hovering (0.14), else no fill.
SurfaceLook surface(bool pressed, bool selected, bool hovering);

// A chip: glass tinted white at 0.3 over a capsule of the surface fill when selected; plain glass
// over nothing otherwise. A chip has no hover or press fill of its own.
struct ChipLook {
    QColor glassTint; // transparent: untinted glass
    QColor backing;   // transparent: no backing capsule
    bool operator==(const ChipLook&) const = default;
};
ChipLook chip(bool selected);

// A button that only needs press feedback: 0.92 and opacity 0.85 while pressed.
struct PressLook {
    double scale = 1;
    double opacity = 1;
    bool operator==(const PressLook&) const = default;
};
PressLook press(bool pressed);

// The background of a GlassCircle.
enum class CircleBackground {
    glass,       // untinted interactive glass
    tintedGlass, // interactive glass tinted with the circle's tint
    flatTint,    // a flat circle of the tint, no glass
};
// Only a tinted circle depends on the panel window being key.
CircleBackground glassCircle(bool hasTint, bool panelIsKey);

// A spring given by its response (seconds, the period of the undamped oscillation) and damping
// fraction, with a blend duration of 0.
struct Spring {
    double response;
    double dampingFraction;

    // Position (0 at the start, 1 at rest) `seconds` after the spring was let go.
    double position(double seconds) const;
    // Time after which the spring stays within 0.1 % of its rest position.
    double settleDuration() const;
    // The spring's motion over settleDuration() as an easing curve.
    QEasingCurve easingCurve() const;
};

// Hover and press of an interactive surface; press of PressScaleStyle.
inline constexpr Spring surfaceSpring{0.15, 0.85};
// Selection of a chip.
inline constexpr Spring chipSpring{0.2, 0.85};

// Measures in points.
inline constexpr double cornerRadius = 8;    // icon and row buttons, undo bar
inline constexpr double chipHeight = 24;
inline constexpr double chipPadding = 10;    // left and right
inline constexpr double fieldPadding = 10;   // glassField, left and right
inline constexpr double fieldHeight = 28;    // every entry field
inline constexpr double emptyStateSpacing = 6;
inline constexpr double emptyStateSymbolSize = 22;
inline constexpr double emptyStateActionsTopPadding = 2;

} // namespace SharedControls
