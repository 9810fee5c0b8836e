#pragma once

// Sets a property of a painted item (a QQuickPaintedItem): where the value differs, stores it,
// announces the change by `changed` and asks for a repaint. True when it changed.
template <typename Item, typename T>
bool setPaintedProperty(Item& item, T& field, const T& value, void (Item::*changed)())
{
    if (field == value)
        return false;
    field = value;
    emit(item.*changed)();
    item.update();
    return true;
}
