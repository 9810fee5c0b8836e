#pragma once

#include "platform/PointerState.hpp"

// The pointer on X11: the location in Qt's logical coordinates and the button mask of a pointer
// query on Qt's own connection (one round trip). Without an X connection (another Qt platform)
// only this application's own buttons are seen. On a display of several X screens a pointer on
// another screen than the program's is at `offScreen`, outside every screen of the program's.
class X11PointerState final : public PointerState {
public:
    static constexpr QPointF offScreen {-1e6, -1e6};

    QPointF location() const override;
    bool anyButtonPressed() const override;
};
