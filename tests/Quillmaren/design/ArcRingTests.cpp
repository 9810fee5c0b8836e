#include "design/ArcRing.hpp"

#include "PaintedPictures.hpp"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// The ring painted into a transparent 100 × 100 picture.
QImage painted(ArcRing& ring)
{
    return PaintedPictures::painted(ring, {100, 100});
}

// The colour on the ring's middle line at `degrees` clockwise from three o'clock.
QColor onTheRing(const QImage& picture, double degrees, double radius)
{
    const double angle = degrees * std::numbers::pi / 180;
    return picture.pixelColor(
        int(std::lround(50 + radius * std::cos(angle))), int(std::lround(50 + radius * std::sin(angle))));
}

} // namespace

TEST(ArcRing, TheArcRunsClockwiseFromItsStartOverTheTrack)
{
    struct Case {
        double start;
        double sweep;
        double probe; // degrees clockwise from three o'clock
        bool arc; // the arc's colour there, else the track's
    };
    const Case cases[] = {
        // A quarter from the top: the upper right only.
        {-90, 90, -45, true},
        {-90, 90, 45, false},
        {-90, 90, -135, false},
        // Its ends are round: they reach a little past the sweep.
        {-90, 90, 3, true},
        {-90, 90, -93, true},
        {-90, 90, 10, false},
        // Started far round, or run backwards: the same arc.
        {630, 90, -45, true},
        {0, -90, -45, true},
        {0, -90, 45, false},
        // Three quarters from the top: all but the upper left.
        {-90, 270, 45, true},
        {-90, 270, 135, true},
        {-90, 270, -135, false},
        // From three o'clock, as the spinner draws it.
        {0, 270, 90, true},
        {0, 270, -45, false},
        // No sweep: the track alone.
        {-90, 0, -90, false},
        {-90, 0, 0, false},
        // A full turn and more: all of it.
        {-90, 400, 180, true},
    };
    for (const Case& c : cases) {
        ArcRing ring;
        ring.setLineWidth(10);
        ring.setColor(Qt::red);
        ring.setTrackColor(Qt::blue);
        ring.setStartAngle(c.start);
        ring.setSweepAngle(c.sweep);
        const QImage picture = painted(ring);
        const QColor at = onTheRing(picture, c.probe, 45);
        EXPECT_EQ(at, c.arc ? QColor(Qt::red) : QColor(Qt::blue))
            << "start " << c.start << " sweep " << c.sweep << " at " << c.probe;
    }
}

TEST(ArcRing, TheRingFitsTheItemWithItsLineInside)
{
    ArcRing ring;
    ring.setLineWidth(10);
    ring.setTrackColor(Qt::blue);
    const QImage picture = painted(ring);
    EXPECT_EQ(picture.pixelColor(50, 1),
        QColor(Qt::blue)); // the line's outer edge at the top
    EXPECT_EQ(picture.pixelColor(50, 50).alpha(), 0); // the middle stays clear
    EXPECT_EQ(picture.pixelColor(1, 1).alpha(), 0); // and so do the corners
    EXPECT_EQ(picture.pixelColor(50, 12).alpha(), 0); // inside the line
}
