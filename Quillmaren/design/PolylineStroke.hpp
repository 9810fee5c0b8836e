#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A line through points in the item's own coordinates, drawn with smoothed edges by either
// scene-graph backend, with round joins and flat ends. Fewer than two points draw nothing.
class PolylineStroke : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QPointF> points READ points WRITE setPoints NOTIFY appearanceChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY appearanceChanged)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY appearanceChanged)

public:
    explicit PolylineStroke(QQuickItem* parent = nullptr);

    const QList<QPointF>& points() const { return m_points; }
    void setPoints(const QList<QPointF>& points);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width);

    void paint(QPainter* painter) override;

signals:
    void appearanceChanged();

private:
    QList<QPointF> m_points;
    QColor m_color = Qt::white;
    double m_lineWidth = 1;
};
