#pragma once

#include <QSizeF>
#include <QString>

#include <optional>

class QScreen;

// The facts about displays that the panel's placement rests on.
namespace Displays {

// The laptop's own panel: the first screen on a built-in output (eDP, LVDS, DSI); none on a desktop.
QScreen* builtInScreen();
bool isBuiltInOutput(const QString& outputName);

// What a display reports about the strip around a camera housing in its top edge.
struct TopEdge {
    double width = 0;          // the display's width in points
    double safeAreaTop = 0;    // the top safe-area inset
    std::optional<double> auxiliaryTopLeftWidth;
    std::optional<double> auxiliaryTopRightWidth;
};

// The camera housing's size: width less both auxiliary areas by the top inset when there is an
// inset and both areas are wider than 0; otherwise zero.
QSizeF notchSize(const TopEdge& edge);

// Linux displays have no camera housing and report no such strip: always zero.
QSizeF hardwareNotchSize(const QScreen* screen);

// The virtual notch of a display without a camera housing: 180 points wide, as high as the top
// panel (menu bar) when there is one, else 24.
QSizeF virtualNotchSize(double menuBarHeight);
// The height of the desktop's panel along the top edge: the top of the screen less the top of
// its available area.
double menuBarHeight(const QScreen* screen);

} // namespace Displays
