#include "notch/NotchShadow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

int shadowAlphaAt(const QImage& picture, int x, int y)
{
    return qAlpha(picture.pixel(x, y));
}

} // namespace

TEST(NotchShadow, PictureIsTheBlurredOutlineWithRoomForItsReach)
{
    struct Case {
        const char* name;
        QSize body;
        double radius;
    };
    const Case cases[] = {
        {"opened radius, stretchable body", {97, 97}, 32},
        {"popping notch", {180, 36}, 10},
        {"closed notch", {176, 32}, 8},
        {"no radius", {60, 60}, 0},
    };
    const int reach = NotchShadowImage::reach;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage picture = NotchShadowImage::render(c.body, c.radius);
        const int shoulder = int(std::ceil(c.radius));
        ASSERT_EQ(picture.size(), QSize(c.body.width() + 2 * shoulder + 2 * reach, c.body.height() + 2 * reach));
        const int left = reach + shoulder; // the body's left side
        const int bottom = reach + c.body.height();
        const int middle = left + c.body.width() / 2;
        // Dark over the body, fading out across its edge, gone where the blur cannot reach.
        EXPECT_GT(shadowAlphaAt(picture, middle, reach + c.body.height() / 2), 200);
        EXPECT_NEAR((shadowAlphaAt(picture, middle, bottom - 1) + shadowAlphaAt(picture, middle, bottom)) / 2.0, 128, 8)
            << "half way across the bottom edge";
        EXPECT_GT(shadowAlphaAt(picture, middle, bottom + 4), shadowAlphaAt(picture, middle, bottom + 10));
        EXPECT_EQ(shadowAlphaAt(picture, middle, picture.height() - 1), 0);
        EXPECT_EQ(shadowAlphaAt(picture, 0, reach + c.body.height() / 2), 0);
        // Black throughout, and the same on both sides.
        for (int y = 0; y < picture.height(); y += 3) {
            for (int x = 0; x < picture.width() / 2; x += 3) {
                ASSERT_EQ(picture.pixel(x, y) & 0xffffff, 0u);
                ASSERT_NEAR(shadowAlphaAt(picture, x, y), shadowAlphaAt(picture, picture.width() - 1 - x, y), 1) << x << "," << y;
            }
        }
    }
}

TEST(NotchShadow, ShouldersCastTheirShadowAlongTheTopEdge)
{
    const QImage picture = NotchShadowImage::render({97, 97}, 32);
    const int reach = NotchShadowImage::reach;
    // Beside the body at the top edge lies the shoulder; further down, only the body's side.
    const int outside = reach + 32 - 8; // 8 points out from the body's left side
    EXPECT_GT(shadowAlphaAt(picture, outside, reach + 1), 100);
    EXPECT_LT(shadowAlphaAt(picture, outside, reach + 60), 60);
}

TEST(NotchShadow, OnlyTheMiddleRowAndColumnStretch)
{
    const double radius = 32;
    const QSizeF stretchable = NotchShadowImage::stretchableBody(radius);
    const QSize body = NotchShadowImage::pictureBody({640, 320}, radius);
    EXPECT_EQ(QSizeF(body), stretchable) << "a large body takes the stretchable picture";
    EXPECT_EQ(NotchShadowImage::pictureBody({180, 36}, radius), QSize(int(stretchable.width()), 36))
        << "a short body gets a picture of its own height";
    // The heights a growing panel passes through share a few pictures, each a step high.
    for (const double height : {33.0, 34.5, 36.0})
        EXPECT_EQ(NotchShadowImage::pictureBody({180, height}, radius), QSize(int(stretchable.width()), 36)) << height;
    EXPECT_EQ(NotchShadowImage::pictureBody({180, 36.2}, radius), QSize(int(stretchable.width()), 40));
    EXPECT_EQ(NotchShadowImage::pictureBody({180, stretchable.height() - 0.5}, radius), stretchable.toSize())
        << "never beyond the stretchable picture";

    const QImage picture = NotchShadowImage::render(body, radius);
    const QMarginsF borders = NotchShadowImage::borders(body, radius);
    EXPECT_EQ(borders.left() + borders.right() + 1, picture.width());
    EXPECT_EQ(borders.top() + borders.bottom() + 1, picture.height());
    // The stretched column looks like its neighbours: the corners' and shoulders' shadow ends
    // before it, so stretching it draws the long straight edge of a large panel.
    const int column = int(borders.left());
    const int row = int(borders.top());
    for (int y = 0; y < picture.height(); ++y)
        EXPECT_NEAR(shadowAlphaAt(picture, column, y), shadowAlphaAt(picture, column - 1, y), 1) << "row " << y;
    for (int x = 0; x < picture.width(); ++x)
        EXPECT_NEAR(shadowAlphaAt(picture, x, row), shadowAlphaAt(picture, x, row - 1), 1) << "column " << x;
}

// Whatever frames the spring draws on its way, each picture it needs was made ahead: the bodies
// prepared cover every body on the line between the two sizes, the spring's overshoot included.
TEST(NotchShadow, PreparedPicturesCoverEveryBodyOnTheWay)
{
    struct Case {
        const char* what;
        QSizeF from;
        QSizeF to;
        double radius;
    };
    const Case cases[] = {
        {"opening from the closed notch", {212, 32}, {640, 360}, 32},
        {"opening from the popped notch", {180, 36}, {640, 360}, 32},
        {"closing", {640, 360}, {212, 32}, 8},
        {"a narrow notch growing from nothing", {0, 0}, {60, 90}, 32},
        {"a panel that does not change", {640, 360}, {640, 360}, 32},
    };
    for (const Case& c : cases) {
        const QList<QSize> prepared = NotchShadowImage::pictureBodiesBetween(c.from, c.to, c.radius);
        for (int i = 0; i <= 1020; ++i) {
            const double t = i / 1000.0; // two per cent past the end, as the spring overshoots
            const QSizeF body(std::max(0.0, c.from.width() + t * (c.to.width() - c.from.width())),
                              std::max(0.0, c.from.height() + t * (c.to.height() - c.from.height())));
            if (body.isEmpty())
                continue;
            // Drawn bodies are whole device pixels.
            const QSizeF drawn(std::round(body.width()), std::round(body.height()));
            for (const QSizeF shown : {body, drawn}) {
                if (shown.isEmpty())
                    continue;
                EXPECT_TRUE(prepared.contains(NotchShadowImage::pictureBody(shown, c.radius)))
                    << c.what << ": " << shown.width() << "x" << shown.height();
            }
        }
        for (const QSize picture : prepared)
            EXPECT_EQ(std::count(prepared.begin(), prepared.end(), picture), 1) << c.what << ": each once";
    }
}
