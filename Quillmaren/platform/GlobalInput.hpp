#pragma once

#include <QObject>
#include <QPointF>

// Pointer and modifier input seen system-wide, whichever application is active.
// Implementations announce events; they never filter, hit-test or delay them.
class GlobalInput : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The pointer position in global (virtual desktop) coordinates, y growing downwards.
    virtual QPointF pointerLocation() const = 0;
    // Whether the left button is held now, as the events announced so far leave it.
    virtual bool leftButtonHeld() const = 0;
    // Whether a program drags something with drag and drop now: the left button is held and a
    // drag source has started a drag since it went down.
    virtual bool dragging() const = 0;

signals:
    // The pointer moved while the left button was up.
    void pointerMoved();
    // The left button went down.
    void leftButtonPressed();
    // The pointer moved while the left button was held.
    void leftButtonDragged();
    // A drag and drop started or ended (`dragging`).
    void draggingChanged();
    // A modifier key went down or up; `optionHeld` tells whether Alt is held now.
    void modifiersChanged(bool optionHeld);
};
