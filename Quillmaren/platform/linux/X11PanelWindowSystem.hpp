#pragma once

#include "platform/PanelWindowSystem.hpp"

#include <cstdint>

// The panel window on X11 (EWMH window manager or none):
// - no task-bar or pager entry and every desktop through _NET_WM_STATE_SKIP_TASKBAR,
//   _NET_WM_STATE_SKIP_PAGER and _NET_WM_DESKTOP 0xFFFFFFFF: set as properties before the window
//   is mapped and asked of the window manager by client messages after;
// - the input region through an XFixes input shape, so the drawn area stays unclipped where a
//   compositing manager blends the window's transparent parts; without one the window is cut to
//   the same shape (its transparent parts would show black);
// - focus hand-back through _NET_ACTIVE_WINDOW where a window manager serves it, else by
//   setting the input focus directly.
class X11PanelWindowSystem final : public PanelWindowSystem {
public:
    void preparePanel(QWindow* window) override;
    void setShape(QWindow* window, const QRegion& input, const QRegion& drawn) override;
    bool cutsToDrawnShape() const override { return m_cutsToDrawnShape; }
    void rememberActiveWindow(QWindow* panel) override;
    void restoreActiveWindow(QWindow* panel) override;

private:
    std::uint32_t m_previousWindow = 0;
    bool m_cutsToDrawnShape = false;
};
