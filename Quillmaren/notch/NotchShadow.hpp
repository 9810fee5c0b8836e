#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QMarginsF>
#include <QQuickItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

// The soft black shadow under the panel's shape, drawn from a picture made once per corner radius
// and stretched over the shape's size (a nine-patch), so growing and shrinking the panel costs
// no blur and no offscreen layer.
//
// The item covers the outline (the body and its two shoulders, `radius` wide each); the shadow
// reaches `NotchShadowImage::reach` points beyond it on every side. Hidden, it follows no change
// of size or radius (a window cut to the outline never shows it, and the closed notch springs
// from nothing at the start): it catches up when it shows.
namespace NotchShadowImage {

// How far the shadow reaches beyond the outline, and the softness of its edge (the deviation of
// a Gaussian blur): a blur of radius 16 with 33 samples.
inline constexpr int reach = 16;
inline constexpr double deviation = (reach + 1) / 3.3333;

// The smallest body whose shadow has a stretchable middle row and column for `radius`: the
// corners' and shoulders' influence plus one point. Smaller bodies get a picture of about their
// own size.
QSizeF stretchableBody(double radius);

// Sides of pictures for small bodies are whole multiples of this: a growing panel passes through
// a few pictures, each made once, rather than one per point of its height.
inline constexpr int pictureStep = 4;

// The body a picture is made for, given the body to shadow: where the body is smaller than the
// stretchable one, its size rounded up to a whole step (the picture is drawn a little squeezed),
// else the stretchable one.
QSize pictureBody(QSizeF body, double radius);

// The shadow of the outline of `body` with `radius` (see NotchShape::outline): black with the
// blurred coverage as alpha, premultiplied, `reach` wider than the outline on every side.
QImage render(QSize body, double radius);

// The fixed borders of the picture for `body`: what lies outside them is stretched.
QMarginsF borders(QSize body, double radius);

// The bodies of the pictures drawn for `radius` while the body springs from `from` to `to`, both
// sides together as the panel's do, a little past `to` as a spring overshoots; each once, in the
// order met.
QList<QSize> pictureBodiesBetween(QSizeF from, QSizeF to, double radius);

// Makes those pictures ahead of their first frame (each is made once per run): a growing panel's
// first opening would otherwise blur a dozen of them in the middle of its animation. Call it on
// the GUI thread.
void prepare(QSizeF from, QSizeF to, double radius);

// How many pictures the run has made so far (the tests read it).
int picturesMade();

} // namespace NotchShadowImage

class NotchShadow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The corner radius of the outline (the status's, not an animated value: one picture each).
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit NotchShadow(QQuickItem* parent = nullptr);

    double radius() const { return m_radius; }
    void setRadius(double radius);

signals:
    void radiusChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    QSizeF bodySize() const;

    double m_radius = 8;
    // The picture the node shows: its radius and body.
    double m_pictureRadius = -1;
    QSize m_pictureBody;
};
