#pragma once

// Sets a property of an item that draws itself (a QQuickPaintedItem, or an item with a node of its
// own): where the value differs, stores it, announces the change by `changed` and asks for a
// repaint. True when it changed.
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
