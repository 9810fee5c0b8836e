#pragma once

#include <QPointF>

// The pointer as the whole desktop sees it right now, read on demand (not from an event).
class PointerState {
public:
    virtual ~PointerState() = default;

    // Global (virtual desktop) coordinates, y growing downwards.
    virtual QPointF location() const = 0;
    // Whether any mouse button is held at this moment, in whichever application.
    virtual bool anyButtonPressed() const = 0;
};
