#include "platform/Displays.hpp"

#include <QGuiApplication>
#include <QScreen>

namespace Displays {

bool isBuiltInOutput(const QString& outputName)
{
    for (const char* prefix : {"eDP", "LVDS", "DSI"}) {
        if (outputName.startsWith(QLatin1String(prefix), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QScreen* builtInScreen()
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (isBuiltInOutput(screen->name()))
            return screen;
    }
    return nullptr;
}

QSizeF notchSize(const TopEdge& edge)
{
    if (!(edge.safeAreaTop > 0))
        return {0, 0};
    const double left = edge.auxiliaryTopLeftWidth.value_or(0);
    const double right = edge.auxiliaryTopRightWidth.value_or(0);
    if (edge.auxiliaryTopRightWidth && left > 0 && right > 0)
        return {edge.width - left - right, edge.safeAreaTop};
    return {0, 0};
}

QSizeF hardwareNotchSize(const QScreen* screen)
{
    if (!screen)
        return {0, 0};
    return notchSize(TopEdge{screen->geometry().width() * 1.0, 0, std::nullopt, std::nullopt});
}

QSizeF virtualNotchSize(double menuBarHeight)
{
    return {180, menuBarHeight > 0 ? menuBarHeight : 24};
}

double menuBarHeight(const QScreen* screen)
{
    if (!screen)
        return 0;
    return std::max(0, screen->availableGeometry().top() - screen->geometry().top());
}

} // namespace Displays
