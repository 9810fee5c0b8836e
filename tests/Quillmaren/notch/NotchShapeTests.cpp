#include "notch/NotchShape.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using NotchShape::Status;

TEST(NotchShape, RadiusAndBodyPerStatus)
{
    struct Case {
        const char* name;
        Status status;
        QSizeF notch;
        double wing;
        double radius;
        QSizeF body;
        double shadow;
    };
    const QSizeF opened(640, 320);
    const Case cases[] = {
        {"closed, nothing beside", Status::closed, {180, 32}, 0, 8, {176, 32}, 0},
        {"closed with a badge", Status::closed, {180, 32}, 44, 8, {264, 32}, 0},
        {"closed with a compact text row", Status::closed, {180, 32}, 80, 8, {336, 32}, 0},
        {"closed, notch narrower than 4", Status::closed, {3, 32}, 0, 8, {0, 32}, 0},
        {"closed, negative height", Status::closed, {180, -2}, 0, 8, {176, 0}, 0},
        {"popping", Status::popping, {180, 32}, 44, 10, {180, 36}, 1},
        {"opened", Status::opened, {180, 32}, 44, 32, opened, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NotchShape::radius(c.status), c.radius);
        EXPECT_EQ(NotchShape::bodySize(c.status, c.notch, opened, c.wing), c.body);
        EXPECT_EQ(NotchShape::shadowOpacity(c.status), c.shadow);
    }
    EXPECT_EQ(NotchShape::dropZoneSize({176, 32}, 32), QSizeF(208, 64));
}

TEST(NotchShape, DimsOnlyAnIdleEmptyClosedNotch)
{
    EXPECT_EQ(NotchShape::shapeOpacity(Status::closed, false, false), 0.3);
    EXPECT_EQ(NotchShape::shapeOpacity(Status::closed, true, false), 1);
    EXPECT_EQ(NotchShape::shapeOpacity(Status::closed, false, true), 1);
    EXPECT_EQ(NotchShape::shapeOpacity(Status::opened, false, false), 1);
    EXPECT_EQ(NotchShape::shapeOpacity(Status::popping, false, false), 1);
}

TEST(NotchShape, DragsOpenAClosedPanelAndCloseItWhenLeavingElsewhere)
{
    EXPECT_TRUE(NotchShape::dragEnterOpens(Status::closed, false));
    EXPECT_FALSE(NotchShape::dragEnterOpens(Status::closed, true));
    EXPECT_FALSE(NotchShape::dragEnterOpens(Status::opened, false));
    EXPECT_FALSE(NotchShape::dragEnterOpens(Status::popping, false));

    const QRectF panel(320, 0, 640, 320);
    struct Case {
        const char* name;
        bool pinned;
        bool fromPanel;
        QPointF pointer;
        double inset;
        bool closes;
    };
    const Case cases[] = {
        {"over the panel", false, false, {600, 100}, 0, false},
        {"elsewhere", false, false, {100, 500}, 0, true},
        {"elsewhere but pinned", true, false, {100, 500}, 0, false},
        {"elsewhere, dragged out of the panel", false, true, {100, 500}, 0, false},
        {"just outside, housing display grows the panel by 4", false, false, {318, 100}, -4, false},
        {"just outside, display without housing", false, false, {318, 100}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NotchShape::dragExitCloses(c.pinned, c.fromPanel, c.pointer, panel, c.inset), c.closes);
    }
}

TEST(NotchShape, RevealGoesFromHiddenToUnchanged)
{
    EXPECT_EQ(NotchShape::revealOpacity(0), 0);
    EXPECT_DOUBLE_EQ(NotchShape::revealScale(0), 0.94);
    EXPECT_EQ(NotchShape::revealOpacity(1), 1);
    EXPECT_DOUBLE_EQ(NotchShape::revealScale(1), 1);
    EXPECT_DOUBLE_EQ(NotchShape::revealScale(0.5), 0.97);
}

TEST(NotchShape, ASpringingValueIsDrawnInStepsAndSettlesOnItsTarget)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        double value, target, step, drawn;
    } cases[] = {
        {"far from the target: the nearest whole pixel", 412.3, 704, 1, 412},
        {"rounds up as well", 412.6, 704, 1, 413},
        {"half pixels at scale 2", 412.3, 704, 0.5, 412.5},
        {"within half a step: the target, even between pixels", 640.3, 640.5, 1, 640.5},
        {"the spring's tail draws nothing new", 703.7, 704, 1, 704},
        {"shrinking, too", 192.2, 192, 1, 192},
        {"opacity in levels", 0.5012, 1, 1.0 / 255, 128.0 / 255},
        {"opacity's last level is the target", 0.999, 1, 1.0 / 255, 1},
        {"no step: unchanged", 412.3, 704, 0, 412.3},
        {"a negative step: unchanged", 412.3, 704, -1, 412.3},
        {"an infinite step (no screen yet): unchanged", 412.3, 704, inf, 412.3},
        {"a step that is not a number: unchanged", 412.3, 704, std::nan(""), 412.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(NotchShape::drawnStep(c.value, c.target, c.step), c.drawn);
    }
}

TEST(NotchShape, TheOutlineHasRoundedCornersAndConcaveShoulders)
{
    // The closed notch: a 176 × 32 body with radius 8.
    const QPainterPath path = NotchShape::outline(QSizeF(176, 32), 8);
    const struct {
        const char* where;
        QPointF point;
        bool inside;
    } cases[] = {
        {"the body's middle", {88, 16}, true},
        {"just inside the right side", {175, 16}, true},
        {"left shoulder, close to the body", {-2, 1}, true},
        {"right shoulder, close to the body", {178, 1}, true},
        {"left shoulder's tip along the top edge", {-6, 0.1}, true},
        {"under the left shoulder's curve", {-2, 4}, false},
        {"under the right shoulder's curve", {178, 4}, false},
        {"beyond the shoulders", {-9, 0.5}, false},
        {"the bottom-left corner, cut round", {0.8, 31.2}, false},
        {"the bottom-right corner, cut round", {175.2, 31.2}, false},
        {"the bottom edge's middle", {88, 31.5}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(path.contains(c.point), c.inside) << c.where;
    // The radius never exceeds what the body allows.
    EXPECT_EQ(NotchShape::outline(QSizeF(10, 4), 32).boundingRect(), QRectF(-4, 0, 18, 4));
}
