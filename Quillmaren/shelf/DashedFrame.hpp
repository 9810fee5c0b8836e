#pragma once

#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The shelf's dashed frame: a `lineWidth` dashed line (6 on, 5 off, square ends) around a rectangle with
// corners rounded by `radius`, stroked just inside the item's bounds, starting at the top left
// after the corner and running clockwise. Painted once per size into a picture that the
// scene graph then only draws, which the software renderer does far faster than stroking the
// dashes again in every frame of an animation.
class DashedFrame : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY appearanceChanged)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY appearanceChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY appearanceChanged)

public:
    explicit DashedFrame(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width);
    double radius() const { return m_radius; }
    void setRadius(double radius);

    void paint(QPainter* painter) override;

    // The line's middle: the rounded rectangle inset by half the line in `size`.
    static QPainterPath outline(QSizeF size, double lineWidth, double radius);

signals:
    void appearanceChanged();

private:
    QColor m_color = Qt::white;
    double m_lineWidth = 1;
    double m_radius = 0;
};
