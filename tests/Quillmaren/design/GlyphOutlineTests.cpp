#include "design/GlyphOutline.hpp"

#include "PaintedPictures.hpp"

#include <QImage>

#include <gtest/gtest.h>

namespace {

QFont symbolSizedFont()
{
    QFont font;
    font.setPixelSize(24);
    return font;
}

using PaintedPictures::inked;
using PaintedPictures::painted;

} // namespace

TEST(GlyphOutline, TheOutlineStartsAtItsPlaceAndOnlyItsEdgesAreStroked)
{
    GlyphOutline outline;
    outline.setText(QStringLiteral("O"));
    outline.setFont(symbolSizedFont());
    outline.setColor(QColor(255, 0, 0));
    outline.setLineWidth(2);
    outline.setTextX(10);
    outline.setTextY(12);

    // The drawn shape's top lies at textY whatever the font's ascent, its left near textX.
    const QRectF shape = outline.path().boundingRect();
    EXPECT_NEAR(shape.top(), 12, 1e-9);
    EXPECT_GE(shape.left(), 10);
    EXPECT_LT(shape.left(), 14);

    const QImage picture = painted(outline, {60, 60});
    const QRect drawn = inked(picture);
    ASSERT_FALSE(drawn.isEmpty());
    // The stroke straddles the outline: a line's half width beyond it at most.
    EXPECT_GE(drawn.top(), 10);
    EXPECT_LE(drawn.top(), 12);
    // In the colour asked for, and hollow: the middle of the O is not filled.
    EXPECT_EQ(picture.pixelColor(drawn.left() + 1, drawn.center().y()).red(), 255);
    EXPECT_EQ(qAlpha(picture.pixel(drawn.center())), 0);
}

TEST(GlyphOutline, NothingIsDrawnWithoutTextOrLine)
{
    struct Case {
        const char* text;
        double lineWidth;
    };
    for (const Case& c : {Case{"", 2}, Case{"O", 0}, Case{"O", -1}}) {
        GlyphOutline outline;
        outline.setText(QString::fromLatin1(c.text));
        outline.setFont(symbolSizedFont());
        outline.setLineWidth(c.lineWidth);
        EXPECT_TRUE(inked(painted(outline, {40, 40})).isEmpty()) << c.text << " " << c.lineWidth;
    }
}
