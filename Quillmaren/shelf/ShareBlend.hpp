#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The share tile's moving colours, in a rectangle with corners rounded by `radius`: a horizontal
// blend of the four `colors` (at 0, 0.35, 0.7 and 1 of the width) under four soft round blobs, each
// in the next colour fading out at 0.55 of the tile's size from its centre. The blobs' centres
// circle the tile's middle at 0.3 of its size, a quarter turn apart, starting at `phase` (radians).
// Drawn with QPainter by either scene-graph backend.
class ShareBlend : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY appearanceChanged)
    Q_PROPERTY(double phase READ phase WRITE setPhase NOTIFY appearanceChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY appearanceChanged)

public:
    explicit ShareBlend(QQuickItem* parent = nullptr);

    QVariantList colors() const;
    void setColors(const QVariantList& colors);
    double phase() const { return m_phase; }
    void setPhase(double phase);
    double radius() const { return m_radius; }
    void setRadius(double radius);

    void paint(QPainter* painter) override;

signals:
    void appearanceChanged();

private:
    QList<QColor> m_colors;
    double m_phase = 0;
    double m_radius = 0;
};
