#pragma once

#include "notch/NotchViewModel.hpp"
#include "shell/ToolSettings.hpp"

#include <QEasingCurve>
#include <QPainterPath>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

// The black shape of the panel: the notch at rest, the notch the pointer rests on, and the
// opened panel it grows into. Pure functions of the panel's state.
namespace NotchShape {

using Status = NotchViewModel::Status;

// The radius of the body's bottom corners and of the concave shoulders: 8 closed, 10 popping,
// 32 opened.
double radius(Status status);

// The body of the shape. Opened: the opened panel's size. Popping: the notch, 4 points taller.
// Closed: the notch 4 points narrower (never below 0), widened by a wing on each side.
QSizeF bodySize(Status status, QSizeF notch, QSizeF openedPanel, double wingWidth);

// The outline of a body of `body` whose bottom corners and concave shoulders have `radius`
// (capped at half the body's width and at its height), in coordinates whose origin is the body's
// top-left corner: the shoulders reach `radius` beyond each side along the top edge.
QPainterPath outline(QSizeF body, double radius);

// The shape's opacity: 0.3 once the closed notch has idled out of sight with nothing beside it,
// else 1.
double shapeOpacity(Status status, bool notchVisible, bool activityShown);

// The shadow's opacity: none while closed.
double shadowOpacity(Status status);

// The invisible drop zone: the body grown by `range` in each dimension.
QSizeF dropZoneSize(QSizeF body, double range);

// What a drag over the drop zone does when it starts hovering. `fromPanel`: the drag started in
// the panel itself (a shelf tile, a clip, a snippet on its way out), which opens nothing.
bool dragEnterOpens(Status status, bool fromPanel);
// Whether the panel closes when a drag stops hovering with the pointer at `pointer`: not when
// pinned, nor while the pointer is over the opened panel (grown by -`inset` on every side), nor
// for a drag that started in the panel: that one keeps the panel open until it ends.
bool dragExitCloses(bool pinned, bool fromPanel, QPointF pointer, const QRectF& openedPanelRect, double inset);

// How the opened content enters: opacity and scale for `amount` 0 to 1.
double revealOpacity(double amount);
double revealScale(double amount);

// A springing value as it is drawn: in steps of `step` (a device pixel, a level of opacity), and
// `target` itself once within half a step of it. The spring's last moments, which move the value
// by less than a step, then change nothing and draw nothing. A step that is not a positive finite
// number leaves the value as it is.
double drawnStep(double value, double target, double step);

} // namespace NotchShape

// The same for QML, as `NotchLayout.radius(vm.status)` and so on; statuses are the view
// model's status values.
class NotchLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static bool isClosed(int status) { return status == int(NotchShape::Status::closed); }
    Q_INVOKABLE static bool isOpened(int status) { return status == int(NotchShape::Status::opened); }
    Q_INVOKABLE static bool isPopping(int status) { return status == int(NotchShape::Status::popping); }
    Q_INVOKABLE static double radius(int status);
    Q_INVOKABLE static QSizeF bodySize(int status, QSizeF notch, QSizeF openedPanel, double wingWidth);
    Q_INVOKABLE static double shapeOpacity(int status, bool notchVisible, bool activityShown);
    Q_INVOKABLE static double shadowOpacity(int status);
    Q_INVOKABLE static QSizeF dropZoneSize(QSizeF body, double range);
    Q_INVOKABLE static bool dragEnterOpens(int status, bool fromPanel);
    // Reads the pointer's global position now.
    Q_INVOKABLE static bool dragExitCloses(bool pinned, bool fromPanel, const QRectF& openedPanelRect, double inset);
    Q_INVOKABLE static double revealOpacity(double amount) { return NotchShape::revealOpacity(amount); }
    Q_INVOKABLE static double revealScale(double amount) { return NotchShape::revealScale(amount); }
    Q_INVOKABLE static double drawnStep(double value, double target, double step)
    {
        return NotchShape::drawnStep(value, target, step);
    }

    // The view model's open reason and content type of a case name ("drag", "menu").
    Q_INVOKABLE static int openReason(const QString& name);
    Q_INVOKABLE static int contentType(const QString& name);
    // Height of equalizer bar `index` at `t` seconds since 2001.
    Q_INVOKABLE static double equalizerBarHeight(int index, double t);
    // A spring of `response` seconds and `dampingFraction` as a QML animation's duration (ms)
    // and easing curve.
    Q_INVOKABLE static int springDuration(double response, double dampingFraction);
    Q_INVOKABLE static QEasingCurve springEasing(double response, double dampingFraction);
};
