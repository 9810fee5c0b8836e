#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// One rounded piece of the notch's outline: the item's square, filled with `color` where it lies
// within a quarter circle (`inside`) — a rounded corner of the body — or beyond it — a concave
// shoulder. The circle is centred on the square's `centre` corner and as wide as the item. The
// edge is smoothed where it is drawn, by either scene-graph backend.
//
// The piece is worked out pixel by pixel into a picture of the item's own size, made anew only
// when its size, colour or the screen's scale changes: as the panel opens and its corners grow,
// each frame costs the few pixels of four small pictures, not a rounded rectangle's mask.
class NotchCorner : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY appearanceChanged)
    Q_PROPERTY(Qt::Corner centre READ centre WRITE setCentre NOTIFY appearanceChanged)
    Q_PROPERTY(bool inside READ inside WRITE setInside NOTIFY appearanceChanged)

public:
    explicit NotchCorner(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    Qt::Corner centre() const { return m_centre; }
    void setCentre(Qt::Corner corner);
    bool inside() const { return m_inside; }
    void setInside(bool inside);

    // The piece at `scale` device pixels per point: premultiplied, as many pixels as the item
    // covers, whole or in part; the coverage of a pixel the item covers in part is in proportion.
    QImage picture(qreal scale) const;

signals:
    void appearanceChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QColor m_color = Qt::black;
    Qt::Corner m_centre = Qt::TopLeftCorner;
    bool m_inside = true;
    bool m_pictureDirty = true;
};
