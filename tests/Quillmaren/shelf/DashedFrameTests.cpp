#include "shelf/DashedFrame.hpp"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

TEST(DashedFrame, TheLineRunsJustInsideTheBoundsWithRoundedCorners)
{
    const struct {
        QSizeF size;
        double lineWidth;
        double radius;
        QRectF bounds; // of the line's middle
    } cases[] = {
        {{200, 80}, 1.5, 12, {0.75, 0.75, 198.5, 78.5}},
        {{200, 80}, 4, 12, {2, 2, 196, 76}},
        // A radius larger than the frame allows is capped at half its shorter side.
        {{30, 10}, 2, 40, {1, 1, 28, 8}},
    };
    for (const auto& c : cases) {
        const QPainterPath path = DashedFrame::outline(c.size, c.lineWidth, c.radius);
        EXPECT_EQ(path.boundingRect(), c.bounds) << c.size.width() << "×" << c.size.height();
        // The corner is cut: the bounding corner itself is not on the line.
        EXPECT_FALSE(path.contains(c.bounds.topLeft() + QPointF(0.2, 0.2)));
        EXPECT_EQ(path.elementAt(0).x, c.bounds.left() + std::min(c.radius - c.lineWidth / 2, c.bounds.height() / 2));
    }
    EXPECT_TRUE(DashedFrame::outline({1, 1}, 2, 4).isEmpty());
}

TEST(DashedFrame, DrawsDashesAlongTheEdgesOnly)
{
    DashedFrame frame;
    frame.setSize({200, 80});
    frame.setColor(Qt::white);
    frame.setLineWidth(1.5);
    frame.setRadius(12);
    QImage picture(200, 80, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    frame.paint(&painter);
    painter.end();

    int on = 0;
    int off = 0;
    for (int x = 20; x < 180; ++x)
        (picture.pixelColor(x, 0).alpha() > 128 ? on : off) += 1;
    // About 7.5 on and 3.5 off for every 11 along the top edge.
    EXPECT_GT(on, 80);
    EXPECT_GT(off, 30);
    EXPECT_EQ(picture.pixelColor(100, 40).alpha(), 0);
    EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0);
}
