#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A glowing frame: a `lineWidth` line in `color` just inside a rectangle with corners rounded by
// `radius`, with a soft halo of the same colour around it (a Gaussian blur of the line reaching
// `reach` points, strengthened by `spread` from 0 to 1). The rectangle is the item's bounds less
// `reach` on every side, so the halo fits inside the item. The picture is made once per size and
// colour and drawn by either scene-graph backend; fading it costs nothing but its opacity.
class FrameGlow : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY appearanceChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY appearanceChanged)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY appearanceChanged)
    Q_PROPERTY(int reach READ reach WRITE setReach NOTIFY appearanceChanged)
    Q_PROPERTY(double spread READ spread WRITE setSpread NOTIFY appearanceChanged)

public:
    explicit FrameGlow(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    double radius() const { return m_radius; }
    void setRadius(double radius);
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width);
    int reach() const { return m_reach; }
    void setReach(int reach);
    double spread() const { return m_spread; }
    void setSpread(double spread);

    void paint(QPainter* painter) override;

    // The glow for an item of `size` (whole points), premultiplied.
    static QImage render(QSize size, const QColor& color, double radius, double lineWidth, int reach, double spread);

signals:
    void appearanceChanged();

private:
    QColor m_color = Qt::white;
    double m_radius = 0;
    double m_lineWidth = 2;
    int m_reach = 25;
    double m_spread = 0;
    QImage m_picture;
};
