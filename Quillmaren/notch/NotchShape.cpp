#include "notch/NotchShape.hpp"

#include "design/SharedControls.hpp"
#include "notch/NotchActivity.hpp"

#include <QCursor>
#include <QMetaEnum>
#include <QQmlEngine>

#include <cmath>

#include <algorithm>

namespace NotchShape {

double radius(Status status)
{
    switch (status) {
    case Status::opened:
        return 32;
    case Status::popping:
        return 10;
    case Status::closed:
        break;
    }
    return 8;
}

QSizeF bodySize(Status status, QSizeF notch, QSizeF openedPanel, double wingWidth)
{
    switch (status) {
    case Status::opened:
        return openedPanel;
    case Status::popping:
        return {notch.width(), notch.height() + 4};
    case Status::closed:
        break;
    }
    return {std::max(0.0, notch.width() - 4) + 2 * wingWidth, std::max(0.0, notch.height())};
}

QPainterPath outline(QSizeF body, double radius)
{
    const double w = body.width();
    const double h = body.height();
    const double r = std::max(0.0, std::min({radius, w / 2, h}));
    QPainterPath path;
    path.moveTo(-r, 0);
    path.lineTo(w + r, 0);
    // Right shoulder: a quarter circle curving in from the top edge to the body's side.
    path.arcTo(QRectF(w, 0, 2 * r, 2 * r), 90, 90);
    path.lineTo(w, h - r);
    path.arcTo(QRectF(w - 2 * r, h - 2 * r, 2 * r, 2 * r), 0, -90);
    path.lineTo(r, h);
    path.arcTo(QRectF(0, h - 2 * r, 2 * r, 2 * r), 270, -90);
    path.lineTo(0, r);
    // Left shoulder, mirrored.
    path.arcTo(QRectF(-2 * r, 0, 2 * r, 2 * r), 0, 90);
    path.closeSubpath();
    return path;
}

double shapeOpacity(Status status, bool notchVisible, bool activityShown)
{
    return !notchVisible && status == Status::closed && !activityShown ? 0.3 : 1;
}

double shadowOpacity(Status status)
{
    return status == Status::closed ? 0 : 1;
}

QSizeF dropZoneSize(QSizeF body, double range)
{
    return {body.width() + range, body.height() + range};
}

bool dragEnterOpens(Status status, bool fromPanel)
{
    return status == Status::closed && !fromPanel;
}

bool dragExitCloses(bool pinned, bool fromPanel, QPointF pointer, const QRectF& openedPanelRect, double inset)
{
    if (pinned || fromPanel)
        return false;
    const QRectF area = openedPanelRect.adjusted(inset, inset, -inset, -inset);
    return !area.contains(pointer);
}

double revealOpacity(double amount)
{
    return std::clamp(amount, 0.0, 1.0);
}

double revealScale(double amount)
{
    return 0.94 + 0.06 * std::clamp(amount, 0.0, 1.0);
}

double drawnStep(double value, double target, double step)
{
    if (!(std::isfinite(step) && step > 0))
        return value;
    if (std::abs(value - target) < step / 2)
        return target;
    return std::round(value / step) * step;
}

} // namespace NotchShape

namespace {
NotchShape::Status statusOf(int status)
{
    switch (status) {
    case int(NotchShape::Status::opened):
        return NotchShape::Status::opened;
    case int(NotchShape::Status::popping):
        return NotchShape::Status::popping;
    default:
        return NotchShape::Status::closed;
    }
}
} // namespace

double NotchLayout::radius(int status)
{
    return NotchShape::radius(statusOf(status));
}

QSizeF NotchLayout::bodySize(int status, QSizeF notch, QSizeF openedPanel, double wingWidth)
{
    return NotchShape::bodySize(statusOf(status), notch, openedPanel, wingWidth);
}

double NotchLayout::shapeOpacity(int status, bool notchVisible, bool activityShown)
{
    return NotchShape::shapeOpacity(statusOf(status), notchVisible, activityShown);
}

double NotchLayout::shadowOpacity(int status)
{
    return NotchShape::shadowOpacity(statusOf(status));
}

QSizeF NotchLayout::dropZoneSize(QSizeF body, double range)
{
    return NotchShape::dropZoneSize(body, range);
}

bool NotchLayout::dragEnterOpens(int status, bool fromPanel)
{
    return NotchShape::dragEnterOpens(statusOf(status), fromPanel);
}

bool NotchLayout::dragExitCloses(bool pinned, bool fromPanel, const QRectF& openedPanelRect, double inset)
{
    return NotchShape::dragExitCloses(pinned, fromPanel, QPointF(QCursor::pos()), openedPanelRect, inset);
}

int NotchLayout::openReason(const QString& name)
{
    const QMetaEnum meta = QMetaEnum::fromType<NotchViewModel::OpenReason>();
    const int value = meta.keyToValue(name.toLatin1().constData());
    return value < 0 ? int(NotchViewModel::OpenReason::unknown) : value;
}

int NotchLayout::contentType(const QString& name)
{
    const QMetaEnum meta = QMetaEnum::fromType<NotchViewModel::ContentType>();
    const int value = meta.keyToValue(name.toLatin1().constData());
    return value < 0 ? int(NotchViewModel::ContentType::normal) : value;
}

double NotchLayout::equalizerBarHeight(int index, double t)
{
    return NotchActivity::equalizerBarHeight(index, t);
}

int NotchLayout::springDuration(double response, double dampingFraction)
{
    return int(std::lround(SharedControls::Spring{response, dampingFraction}.settleDuration() * 1000));
}

QEasingCurve NotchLayout::springEasing(double response, double dampingFraction)
{
    return SharedControls::Spring{response, dampingFraction}.easingCurve();
}

