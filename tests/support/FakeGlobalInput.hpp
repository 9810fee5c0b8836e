#pragma once

#include "platform/GlobalInput.hpp"

// Global input driven by a test: set the pointer, then emit the signals.
class FakeGlobalInput final : public GlobalInput {
public:
    QPointF pointerLocation() const override { return location; }
    bool leftButtonHeld() const override { return buttonHeld; }
    bool dragging() const override { return isDragging; }
    void setDragging(bool value)
    {
        isDragging = value;
        emit draggingChanged();
    }
    void moveTo(QPointF point)
    {
        location = point;
        emit pointerMoved();
    }

    QPointF location;
    bool buttonHeld = false;
    bool isDragging = false;
};
