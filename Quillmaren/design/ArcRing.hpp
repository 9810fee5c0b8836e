#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A ring drawn with smoothed edges by either scene-graph backend: an optional full track and an arc
// over it. The ring is centred in the item, as large as fits with its line inside. Angles are in
// degrees clockwise from the three o'clock position; the arc ends round, the track has no ends. An
// arc of no sweep draws nothing. The ring is worked out pixel by pixel and put down as one picture,
// so a repaint stays on the thread that paints.
class ArcRing : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY appearanceChanged)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY appearanceChanged)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY appearanceChanged)
    Q_PROPERTY(double startAngle READ startAngle WRITE setStartAngle NOTIFY appearanceChanged)
    Q_PROPERTY(double sweepAngle READ sweepAngle WRITE setSweepAngle NOTIFY appearanceChanged)

public:
    explicit ArcRing(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QColor trackColor() const { return m_trackColor; }
    void setTrackColor(const QColor& color);
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width);
    double startAngle() const { return m_startAngle; }
    void setStartAngle(double degrees);
    double sweepAngle() const { return m_sweepAngle; }
    void setSweepAngle(double degrees);

    void paint(QPainter* painter) override;

signals:
    void appearanceChanged();

private:
    QColor m_color = Qt::white;
    QColor m_trackColor = Qt::transparent;
    double m_lineWidth = 2;
    double m_startAngle = -90;
    double m_sweepAngle = 0;
};
