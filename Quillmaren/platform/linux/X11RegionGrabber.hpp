#pragma once

#include "platform/RegionGrabber.hpp"

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>

class QWidget;
class RegionOverlay;

// The screen capture of X11 desktops, made in-process: every screen is frozen (grabbed as it is
// at the start), and a borderless overlay showing the frozen picture covers each screen with a
// crosshair. Dragging with the left button selects a rectangle (shown as a rubber band); a click
// without dragging takes the top-level window under the pointer; Escape or the right button
// cancels. The picture comes from the frozen screens, so nothing that changes meanwhile (the
// overlay itself included) ends up in it.
class X11RegionGrabber final : public QObject, public RegionGrabber {
    Q_OBJECT

public:
    // A press and release closer than this (in pixels) counts as a click.
    static constexpr int clickSlop = 3;

    explicit X11RegionGrabber(QObject* parent = nullptr);
    ~X11RegionGrabber() override;

    void grab(const QString& pngPath, std::function<void(bool saved)> done) override;
    void cancel() override;

    bool isCapturing() const { return !m_overlays.isEmpty(); }
    // The overlays of the capture under way (for tests: they wait until these are shown).
    QList<QWidget*> overlays() const;

    // The top-level window under `point` (in the root window's device pixels) that a click there
    // would reach (a shaped window only inside its input shape), skipping `ignored` windows; its
    // frame in the same pixels, or nothing over the bare desktop.
    static QRect topLevelWindowAt(const QPoint& point, const QList<quint32>& ignored);

private:
    friend class RegionOverlay;
    // Saves `area` of `frozen` (in the picture's own pixels), or ends in failure where it holds none.
    void select(const QRect& area, const QPixmap& frozen);
    void finish(bool saved);
    QList<quint32> overlayIds() const;

    // The window that had the keyboard before the capture (0 when none could be told), and the
    // hand-back as the overlays go.
    static quint32 focusedWindow();
    static void giveFocusBack(quint32 window);

    class ButtonWatch;
    // The server's position (in the root window's device pixels) of the oldest button press, or
    // release, that the overlays have not taken yet.
    std::optional<QPoint> takeButtonPosition(bool pressed);

    QList<RegionOverlay*> m_overlays;
    std::unique_ptr<ButtonWatch> m_buttons;
    quint32 m_focusBefore = 0;
    QString m_path;
    std::function<void(bool)> m_done;
};
