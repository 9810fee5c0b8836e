#pragma once

#include "platform/PointerState.hpp"

// The pointer on X11: the location in Qt's logical coordinates and the button mask of a pointer
// query on Qt's own connection (one round trip). Without an X connection (another Qt platform)
// only this application's own buttons are seen.
class X11PointerState final : public PointerState {
public:
    QPointF location() const override;
    bool anyButtonPressed() const override;
};
