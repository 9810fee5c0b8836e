#include "settings/ToolOrder.hpp"

#include <QCoreApplication>

#include <cmath>

namespace ToolOrder {

bool startsDrag(double dx, double dy)
{
    return std::hypot(dx, dy) >= minimumDragDistance;
}

int insertionIndex(double dragY, double offset, int count)
{
    const int last = std::max(0, count);
    const double x = (dragY + offset + 0.5 * rowHeight) / rowHeight;
    if (std::isnan(x))
        return 0;
    // Clamped before the conversion, so a far-away pointer cannot overflow the integer.
    const double truncated = std::trunc(x);
    if (truncated <= 0)
        return 0;
    if (truncated >= last)
        return last;
    return static_cast<int>(truncated);
}

const char* titleKey(MoveItem item)
{
    switch (item) {
    case MoveItem::toTop:
        return QT_TRANSLATE_NOOP("Localizable", "Move to Top");
    case MoveItem::up:
        return QT_TRANSLATE_NOOP("Localizable", "Move Up");
    case MoveItem::down:
        return QT_TRANSLATE_NOOP("Localizable", "Move Down");
    case MoveItem::toBottom:
        return QT_TRANSLATE_NOOP("Localizable", "Move to Bottom");
    }
    return "";
}

QString title(MoveItem item)
{
    return QCoreApplication::translate("Localizable", titleKey(item));
}

int destination(MoveItem item, int index, int count)
{
    switch (item) {
    case MoveItem::toTop:
        return 0;
    case MoveItem::up:
        return index - 1;
    case MoveItem::down:
        return index + 2;
    case MoveItem::toBottom:
        return count;
    }
    return index;
}

bool isEnabled(MoveItem item, int index, int count)
{
    switch (item) {
    case MoveItem::toTop:
    case MoveItem::up:
        return index != 0;
    case MoveItem::down:
    case MoveItem::toBottom:
        return index + 1 != count;
    }
    return false;
}

double edgeScrollStep(double dragY, double viewport)
{
    if (dragY < edgeZone)
        return -scrollStep;
    if (dragY > viewport - edgeZone)
        return scrollStep;
    return 0;
}

double maximumOffset(int count, double viewport)
{
    return std::max(0.0, count * rowHeight - viewport);
}

double scrolledOffset(double offset, double step, int count, double viewport)
{
    return std::min(std::max(offset + step, 0.0), maximumOffset(count, viewport));
}

double centredOffset(int index, int count, double viewport)
{
    const double centre = index * rowHeight + rowHeight / 2;
    return std::min(std::max(centre - viewport / 2, 0.0), maximumOffset(count, viewport));
}

bool isSwitchDisabled(bool toolEnabled, int enabledCount)
{
    return toolEnabled && enabledCount == 1;
}

} // namespace ToolOrder
