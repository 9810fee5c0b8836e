#include "design/TickingText.hpp"

#include "PaintedPictures.hpp"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

QFont badgeFont(int pixelSize = 11)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::DemiBold);
    return font;
}

using PaintedPictures::blank;
using PaintedPictures::inked;
using PaintedPictures::painted;

// The same line drawn by a plain text layout, right-aligned and centred as the item draws it.
QImage laidOut(const QString& line, const QFont& font, QColor color, QSize size, qreal scale = 1)
{
    QImage picture = blank(size, scale);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRectF(QPointF(0, 0), size), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, line);
    return picture;
}

} // namespace

TEST(TickingText, TheCachedGlyphsLandWhereATextLayoutPutsThem)
{
    const QSize size(60, 20);
    for (const qreal scale : {1.0, 2.0}) {
        for (const QString& line : {QStringLiteral("14:59"), QStringLiteral("1:02:03"), QStringLiteral("00:00")}) {
            TickingText text;
            text.setFont(badgeFont());
            text.setColor(Qt::white);
            text.setText(line);
            const QRect drawn = inked(painted(text, size, scale));
            const QRect expected = inked(laidOut(line, badgeFont(), Qt::white, size, scale));
            const std::string what = line.toStdString() + " at scale " + std::to_string(scale);
            ASSERT_FALSE(expected.isEmpty()) << what;
            // Within a pixel of a point.
            EXPECT_NEAR(drawn.right(), expected.right(), scale) << what;
            EXPECT_NEAR(drawn.left(), expected.left(), scale) << what;
            EXPECT_NEAR(drawn.top(), expected.top(), scale) << what;
            EXPECT_NEAR(drawn.bottom(), expected.bottom(), scale) << what;
            EXPECT_EQ(text.fittedPixelSize(), 11);
        }
    }
}

TEST(TickingText, ALineTooWideShrinksToTheLargestSizeThatFitsButNotBelowTheMinimum)
{
    TickingText text;
    text.setFont(badgeFont(20));
    text.setText(QStringLiteral("88:88:88"));
    const qreal natural = text.implicitWidth();
    ASSERT_GT(natural, 40);

    text.setMinimumPixelSize(4);
    text.setSize({natural / 2, 30});
    const int fitted = text.fittedPixelSize();
    EXPECT_LT(fitted, 20);
    EXPECT_GE(fitted, 8);
    QImage picture = painted(text, QSize(int(natural / 2), 30));
    EXPECT_LE(inked(picture).width(), int(natural / 2) + 1);

    // The next size up would not have fitted.
    TickingText larger;
    larger.setFont(badgeFont(fitted + 1));
    larger.setText(text.text());
    EXPECT_GT(larger.implicitWidth(), natural / 2);

    // The minimum holds even where the line then overflows.
    text.setMinimumPixelSize(18);
    EXPECT_EQ(text.fittedPixelSize(), 18);

    // Room enough again: the full size.
    text.setSize({natural + 1, 30});
    EXPECT_EQ(text.fittedPixelSize(), 20);
}

TEST(TickingText, TextTheGlyphCacheCannotDrawFaithfullyIsLaidOutInstead)
{
    const QSize size(80, 20);
    // Arabic-Indic digits (right-to-left, shaped), a combining accent, a character beyond the
    // basic plane.
    for (const QString& line : {QStringLiteral("١٢:٣٤"), QStringLiteral("e\u0301:00"), QStringLiteral("\U0001F600 1")}) {
        TickingText text;
        text.setFont(badgeFont());
        text.setColor(Qt::white);
        text.setText(line);
        EXPECT_EQ(painted(text, size), laidOut(line, badgeFont(), Qt::white, size)) << line.toStdString();
    }
}

TEST(TickingText, ChangesRepaintAndTheImplicitWidthFollowsTheText)
{
    TickingText text;
    text.setFont(badgeFont());
    text.setText(QStringLiteral("1:00"));
    const qreal shorter = text.implicitWidth();
    text.setText(QStringLiteral("10:00"));
    EXPECT_GT(text.implicitWidth(), shorter);
    EXPECT_GT(text.implicitHeight(), 10);

    // The colour is the ink's.
    text.setColor(QColor(255, 0, 0));
    const QImage picture = painted(text, {60, 20});
    const QRect box = inked(picture);
    ASSERT_FALSE(box.isEmpty());
    bool red = false;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            red = red || picture.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_TRUE(red);

    // Nothing to draw: nothing drawn.
    text.setText({});
    EXPECT_TRUE(inked(painted(text, {60, 20})).isEmpty());
}
