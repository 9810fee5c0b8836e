#include "notch/NotchCorner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

TEST(NotchCorner, FillsWithinOrBeyondTheQuarterCircleRoundItsCentre)
{
    struct Case {
        const char* what;
        Qt::Corner centre;
        bool inside;
        QPoint pixel;
        int alpha; // -1: neither empty nor full
    };
    const Case cases[] = {
        // A body's bottom-left corner: the circle round the square's top right.
        {"beside the centre", Qt::TopRightCorner, true, {9, 0}, 255},
        {"the far corner, cut round", Qt::TopRightCorner, true, {0, 9}, 0},
        {"on the curve", Qt::TopRightCorner, true, {3, 7}, -1},
        {"along the top edge", Qt::TopRightCorner, true, {1, 0}, 255},
        // The other bottom corner mirrors it.
        {"beside the mirrored centre", Qt::TopLeftCorner, true, {0, 0}, 255},
        {"the mirrored far corner", Qt::TopLeftCorner, true, {9, 9}, 0},
        // A left shoulder: what lies beyond the circle round the square's bottom left.
        {"the shoulder's tip along the top", Qt::BottomLeftCorner, false, {9, 0}, 255},
        {"under the shoulder's curve", Qt::BottomLeftCorner, false, {1, 8}, 0},
        {"the right shoulder's tip", Qt::BottomRightCorner, false, {0, 0}, 255},
        {"under the right shoulder's curve", Qt::BottomRightCorner, false, {8, 8}, 0},
    };
    for (const Case& c : cases) {
        NotchCorner corner;
        corner.setSize({10, 10});
        corner.setColor(Qt::black);
        corner.setCentre(c.centre);
        corner.setInside(c.inside);
        const QImage picture = corner.picture(1);
        ASSERT_EQ(picture.size(), QSize(10, 10));
        const int alpha = qAlpha(picture.pixel(c.pixel));
        if (c.alpha < 0) {
            EXPECT_GT(alpha, 0) << c.what;
            EXPECT_LT(alpha, 255) << c.what;
        } else {
            EXPECT_EQ(alpha, c.alpha) << c.what;
        }
    }
}

TEST(NotchCorner, APieceAndItsCounterpartFillEveryPixelOnce)
{
    // A rounded corner and a shoulder round the same centre share the square between them.
    NotchCorner within;
    NotchCorner beyond;
    for (NotchCorner* corner : {&within, &beyond}) {
        corner->setSize({7.5, 7.5});
        corner->setColor(Qt::black);
        corner->setCentre(Qt::BottomRightCorner);
    }
    beyond.setInside(false);
    for (const qreal scale : {1.0, 2.0}) {
        const QImage a = within.picture(scale);
        const QImage b = beyond.picture(scale);
        // Whole device pixels cover the square; the last row and column only in part.
        ASSERT_EQ(a.size(), QSize(int(std::ceil(7.5 * scale)), int(std::ceil(7.5 * scale))));
        ASSERT_EQ(b.size(), a.size());
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const double share = std::min(1.0, 7.5 * scale - x) * std::min(1.0, 7.5 * scale - y);
                EXPECT_NEAR(qAlpha(a.pixel(x, y)) + qAlpha(b.pixel(x, y)), 255 * share, 1.01)
                    << x << "," << y << " at scale " << scale;
            }
        }
    }
}

TEST(NotchCorner, TheColourIsPremultipliedByTheCoverage)
{
    NotchCorner corner;
    corner.setSize({10, 10});
    corner.setColor(QColor(255, 0, 0, 128));
    corner.setCentre(Qt::TopLeftCorner);
    const QImage picture = corner.picture(1);
    const QRgb full = picture.pixel(0, 0);
    EXPECT_EQ(qAlpha(full), 128);
    EXPECT_EQ(qRed(full), 128);
    EXPECT_EQ(qGreen(full), 0);
    // An empty item draws nothing.
    corner.setSize({0, 10});
    EXPECT_TRUE(corner.picture(1).isNull());
}
