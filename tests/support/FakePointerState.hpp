#pragma once

#include "platform/PointerState.hpp"

// The pointer as a test sets it.
class FakePointerState final : public PointerState {
public:
    QPointF location() const override { return position; }
    bool anyButtonPressed() const override { return buttonHeld; }

    QPointF position;
    bool buttonHeld = false;
};
