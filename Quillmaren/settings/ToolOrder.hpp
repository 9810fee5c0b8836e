#pragma once

#include <QList>
#include <QString>

#include <algorithm>

// The arithmetic of the Tools settings page: every row of the order list has the one height
// `rowHeight`, so where a dragged tool lands, where the list scrolls and what the move menu
// offers follow from the pointer, the scroll offset and the row count alone.
//
// Positions are in points. `dragY` is the pointer in the visible list (0 at its top edge, the
// visible height at its bottom edge); `offset` is how far the list is scrolled (0 at the top).
// Gaps are numbered from 0 (before the first row) to n (after the last of n rows).
namespace ToolOrder {

inline constexpr double rowHeight = 40;
// A handle's drag starts after the pointer moved this far from where it was pressed.
inline constexpr double minimumDragDistance = 4;
// While the pointer rests within `edgeZone` of the list's top or bottom edge, the list scrolls by
// `scrollStep` every `scrollInterval` seconds.
inline constexpr double edgeZone = 30;
inline constexpr double scrollStep = 12;
inline constexpr double scrollInterval = 0.05;
// The bar that marks the gap.
inline constexpr double markerHeight = 2;

// Whether a pointer that moved by (dx, dy) since the press has started a drag.
bool startsDrag(double dx, double dy);

// The gap nearest to the pointer: (dragY + offset + half a row) / rowHeight, truncated toward
// zero, then clamped to 0 ... count. A position that is not a number gives 0.
int insertionIndex(double dragY, double offset, int count);

// The list-move convention: `destination` is an offset into the list before the element is taken
// out, so from + 2 moves one place down and the count moves to the end. A `from` outside the list
// or a destination outside 0 ... count leaves the list as it is.
template <typename T>
QList<T> moved(QList<T> list, int from, int destination)
{
    if (from < 0 || from >= list.size() || destination < 0 || destination > list.size())
        return list;
    const T element = list.takeAt(from);
    list.insert(destination > from ? destination - 1 : destination, element);
    return list;
}

// The entries of a row's move menu, in menu order.
enum class MoveItem { toTop, up, down, toBottom };
inline constexpr MoveItem moveItems[] = {MoveItem::toTop, MoveItem::up, MoveItem::down, MoveItem::toBottom};

// "Move to Top", "Move Up", "Move Down", "Move to Bottom" (untranslated keys) and their translations.
const char* titleKey(MoveItem item);
QString title(MoveItem item);
// Where the entry moves the row at `index` of `count` rows (list-move convention).
int destination(MoveItem item, int index, int count);
// The first row cannot move up, the last one cannot move down.
bool isEnabled(MoveItem item, int index, int count);

// -scrollStep while the pointer is above edgeZone, +scrollStep while it is below the visible
// height less edgeZone (both strict), else 0.
double edgeScrollStep(double dragY, double viewport);
// How far a list of `count` rows can scroll in a visible height of `viewport`; never below 0.
double maximumOffset(int count, double viewport);
// The offset after one edge step: offset + step, kept within 0 ... maximumOffset.
double scrolledOffset(double offset, double step, int count, double viewport);
// The offset that shows the row at `index` in the middle of the visible list, within the bounds.
double centredOffset(int index, int count, double viewport);

// The switch of an enabled tool is off limits while it is the only enabled one.
bool isSwitchDisabled(bool toolEnabled, int enabledCount);

} // namespace ToolOrder
