#pragma once

#include "platform/GlobalInput.hpp"

// Global input driven by a test: set the pointer, then emit the signals.
class FakeGlobalInput final : public GlobalInput {
public:
    QPointF pointerLocation() const override { return location; }
    bool leftButtonHeld() const override { return buttonHeld; }
    void moveTo(QPointF point)
    {
        location = point;
        emit pointerMoved();
    }

    QPointF location;
    bool buttonHeld = false;
};
