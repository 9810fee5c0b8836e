#pragma once

#include "platform/PanelWindowSystem.hpp"

#include <QList>
#include <QRect>

#include <functional>
#include <utility>

// Records what the panel asks of the window system.
class FakePanelWindowSystem final : public PanelWindowSystem {
public:
    void preparePanel(QWindow*) override { ++prepared; }
    void setShape(QWindow*, const QRegion& input, const QRegion& outline, const QRegion& extent) override
    {
        regions << input;
        drawnRegions << outline;
        extents << extent;
    }
    bool cutsToDrawnShape() const override { return cut; }
    void watchBlending(QWindow*, std::function<void()> changed) override { blendingChanged = std::move(changed); }
    bool isCoveredAt(QWindow*, const QRect& area) const override
    {
        coverAsked << area;
        return covered;
    }
    void rememberActiveWindow(QWindow*) override { ++remembered; }
    void takeFocus(QWindow*) override { ++focused; }
    void restoreActiveWindow(QWindow*) override { ++restored; }
    void leaveFocusToPress(QWindow*) override { ++leftToPress; }

    QRegion inputRegion() const { return regions.isEmpty() ? QRegion() : regions.last(); }
    QRegion outline() const { return drawnRegions.isEmpty() ? QRegion() : drawnRegions.last(); }
    QRegion extent() const { return extents.isEmpty() ? QRegion() : extents.last(); }

    // A compositing manager starting (`cutNow` false) or stopping (true).
    void changeBlending(bool cutNow)
    {
        cut = cutNow;
        if (blendingChanged)
            blendingChanged();
    }

    // Whether the window is cut to the drawn shape, as without a compositing manager.
    bool cut = false;
    std::function<void()> blendingChanged;
    // The answer to whether another window covers the panel, and every area asked about.
    bool covered = false;
    mutable QList<QRect> coverAsked;
    int prepared = 0;
    int remembered = 0;
    int focused = 0;
    int restored = 0;
    int leftToPress = 0;
    QList<QRegion> regions;
    QList<QRegion> drawnRegions;
    QList<QRegion> extents;
};
