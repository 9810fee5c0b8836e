#include "notch/NotchShadow.hpp"

#include "design/ImageHelpers.hpp"
#include "notch/NotchShape.hpp"

#include <QHash>
#include <QMutex>
#include <QQuickWindow>
#include <QSGNinePatchNode>
#include <QSGTexture>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

namespace NotchShadowImage {
namespace {

// The body's radius as NotchShape::outline caps it.
double shadowCappedRadius(QSizeF body, double radius)
{
    return std::max(0.0, std::min({radius, body.width() / 2, body.height()}));
}

} // namespace

QSizeF stretchableBody(double radius)
{
    const double side = 2 * std::max(0.0, radius) + 2 * reach + 1;
    return {side, side};
}

QSize pictureBody(QSizeF body, double radius)
{
    const QSizeF stretchable = stretchableBody(radius);
    const auto side = [](double length, double stretchableLength) {
        if (length >= stretchableLength)
            return int(stretchableLength);
        const int stepped = int(std::ceil(std::max(0.0, length) / pictureStep)) * pictureStep;
        return std::min(stepped, int(stretchableLength));
    };
    return {side(body.width(), stretchable.width()), side(body.height(), stretchable.height())};
}

QImage render(QSize body, double radius)
{
    const double r = shadowCappedRadius(body, radius);
    const int shoulder = int(std::ceil(r));
    const int width = body.width() + 2 * shoulder + 2 * reach;
    const int height = body.height() + 2 * reach;
    std::vector<float> plane = App::coveragePlane(NotchShape::outline(QSizeF(body), r), QSize(width, height),
                                                  QPointF(shoulder + reach, reach));
    plane = App::gaussianBlurred(plane, width, height, reach, deviation);

    QImage shadow(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int alpha = std::clamp(int(std::lround(plane[std::size_t(y * width + x)] * 255)), 0, 255);
            line[x] = qRgba(0, 0, 0, alpha);
        }
    }
    return shadow;
}

QMarginsF borders(QSize body, double radius)
{
    const int shoulder = int(std::ceil(shadowCappedRadius(QSizeF(body), radius)));
    const int width = body.width() + 2 * shoulder + 2 * reach;
    const int height = body.height() + 2 * reach;
    // Only the middle row and column stretch: in a picture of the stretchable body they lie
    // beyond the reach of the corners and shoulders; a smaller picture is drawn at its own size.
    const int left = (width - 1) / 2;
    const int top = (height - 1) / 2;
    return {double(left), double(top), double(width - 1 - left), double(height - 1 - top)};
}

QList<QSize> pictureBodiesBetween(QSizeF from, QSizeF to, double radius)
{
    // Both sides follow one easing, so the body moves along the line from `from` to `to`, drawn
    // in whole pixels. Samples half a point apart or less, each with the whole-point sides at and
    // above it, meet every drawn body and so every picture on the way.
    constexpr double overshoot = 0.03;
    const double change = std::max(std::abs(to.width() - from.width()), std::abs(to.height() - from.height()));
    const int samples = int(std::ceil(2 * change * (1 + overshoot))) + 1;
    QList<QSize> bodies;
    const auto add = [&](QSizeF body) {
        if (body.isEmpty())
            return;
        const QSize picture = pictureBody(body, radius);
        if (!bodies.contains(picture))
            bodies.append(picture);
    };
    for (int i = 0; i <= samples; ++i) {
        const double t = (1 + overshoot) * i / samples;
        const QSizeF body(std::max(0.0, from.width() + t * (to.width() - from.width())),
                          std::max(0.0, from.height() + t * (to.height() - from.height())));
        add(body);
        const double w = std::floor(body.width());
        const double h = std::floor(body.height());
        for (const QSizeF drawn : {QSizeF(w, h), QSizeF(w + 1, h), QSizeF(w, h + 1), QSizeF(w + 1, h + 1)})
            add(drawn);
    }
    return bodies;
}

} // namespace NotchShadowImage

namespace {

std::atomic<int> madePictures = 0;

// Pictures made so far, by radius and body: a few dozen for the whole run (closed, popping and
// opened, and the stepped short bodies of the growing panel's first frames), each made once.
QImage cachedShadowPicture(QSize body, double radius)
{
    static QMutex mutex;
    static QHash<QString, QImage> pictures;
    const QString key = QStringLiteral("%1/%2x%3").arg(radius).arg(body.width()).arg(body.height());
    QMutexLocker lock(&mutex);
    if (const auto found = pictures.constFind(key); found != pictures.constEnd())
        return *found;
    if (pictures.size() >= 96)
        pictures.clear();
    const QImage picture = NotchShadowImage::render(body, radius);
    ++madePictures;
    pictures.insert(key, picture);
    return picture;
}

} // namespace

void NotchShadowImage::prepare(QSizeF from, QSizeF to, double radius)
{
    for (const QSize body : pictureBodiesBetween(from, to, radius))
        cachedShadowPicture(body, radius);
}

int NotchShadowImage::picturesMade()
{
    return madePictures;
}

NotchShadow::NotchShadow(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void NotchShadow::setRadius(double radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    if (isVisible())
        update();
}

void NotchShadow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size() && isVisible())
        update();
}

void NotchShadow::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue)
        update();
}

QSizeF NotchShadow::bodySize() const
{
    // The item covers the body and a shoulder of `radius` on each side.
    return {std::max(0.0, width() - 2 * m_radius), height()};
}

QSGNode* NotchShadow::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGNinePatchNode*>(oldNode);
    // Hidden, the node stays as it was: showing again updates it.
    if (!isVisible())
        return node;
    const QSizeF body = bodySize();
    if (body.isEmpty() || !window()) {
        delete node;
        m_pictureRadius = -1;
        return nullptr;
    }
    if (!node) {
        node = window()->createNinePatchNode();
        m_pictureRadius = -1;
    }
    const QSize pictureBody = NotchShadowImage::pictureBody(body, m_radius);
    // The picture's outline has shoulders of the capped radius; the item's of `radius`.
    const double r = std::max(0.0, std::min({m_radius, body.width() / 2, body.height()}));
    const double shoulderGap = m_radius - std::ceil(r);
    const double reach = NotchShadowImage::reach;
    const QRectF bounds(shoulderGap - reach, -reach, width() - 2 * shoulderGap + 2 * reach, height() + 2 * reach);
    if (m_pictureRadius != m_radius || m_pictureBody != pictureBody) {
        const QImage picture = cachedShadowPicture(pictureBody, m_radius);
        // The node owns its texture and deletes the one it replaces.
        node->setTexture(window()->createTextureFromImage(picture));
        m_pictureRadius = m_radius;
        m_pictureBody = pictureBody;
    }
    // A picture a step larger than the body is squeezed: its borders shrink to fit.
    QMarginsF borders = NotchShadowImage::borders(pictureBody, m_radius);
    const double across = borders.left() + borders.right() + 1;
    const double down = borders.top() + borders.bottom() + 1;
    if (bounds.width() < across)
        borders = QMarginsF(borders.left() * bounds.width() / across, borders.top(),
                            borders.right() * bounds.width() / across, borders.bottom());
    if (bounds.height() < down)
        borders = QMarginsF(borders.left(), borders.top() * bounds.height() / down, borders.right(),
                            borders.bottom() * bounds.height() / down);
    node->setPadding(borders.left(), borders.top(), borders.right(), borders.bottom());
    node->setBounds(bounds);
    node->setDevicePixelRatio(1);
    node->update();
    return node;
}
